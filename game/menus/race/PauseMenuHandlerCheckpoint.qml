import Kit

PausePanel {
    Heading { objectName: "level"; centered: true; color: Theme.gold }
    Label { objectName: "distanceObjective"; centered: true }
    Label { objectName: "timeObjective"; centered: true; Layout.bottomMargin: Theme.s }
}
