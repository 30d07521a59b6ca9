import Kit

Item {
    Item {
        objectName: "eventBanner"
        anchors.fill: parent

        BannerPlate {
            objectName: "eventPlate"
            visible: false
            anchors { right: parent.right; rightMargin: -Theme.m; top: parent.top; topMargin: 190 }

            Picture { objectName: "eventIcon"; size: 46 }
            Heading { objectName: "eventText" }
        }
        BannerPlate {
            objectName: "finishedPlate"
            visible: false
            edge: Theme.success
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 190 }

            Heading { objectName: "finishedText"; size: Theme.titleSize; color: Theme.success }
        }
    }
    BannerPlate {
        objectName: "objectiveBanner"
        opacity: 0
        edge: Theme.gold
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 110 }

        Heading { objectName: "objectiveText"; size: Theme.titleSize; color: Theme.gold }
    }
}
