import Kit

CardButton {
    visible: false
    color: Qt.tint(Theme.surface, Theme.faded(Theme.violet, 0.22))
    verticalPadding: Theme.s
    Accessible.name: message.text

    HBox {
        Icon { name: "get_app"; color: Theme.violet }
        Body { id: message; key: "rl_ad_banner_txt"; size: Theme.captionSize; color: Theme.text; Layout.fillWidth: true }
        Icon { name: "chevron_right"; color: Theme.muted }
    }
}
