import Kit
import "../../shell"

RacePopup {
    title: "Level up!"
    tint: Theme.success
    sortOrder: 25
    panelWidth: 500
    overlays: Pressable { objectName: "anywhere"; anchors.fill: parent; feedback: false }

    Body { text: "Every objective is done. Your new level:"; centered: true }
    ShadowText { objectName: "level"; size: 120; centered: true; color: Theme.gold }
    PrimaryButton { objectName: "ok"; text: "OK"; hotkey: Qt.Key_Return }
}
