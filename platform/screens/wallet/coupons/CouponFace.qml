import Kit

HBox {
    spacing: Theme.m

    Picture {
        objectName: "logo"
        name: "coupon"
        size: 150
        radius: Theme.controlRadius

        Spinner { objectName: "logoSpinner"; anchors.centerIn: parent; size: Theme.iconSize }
    }
    VBox {
        spacing: Theme.xs

        Heading { objectName: "merchant" }
        Body { objectName: "offer"; size: Theme.captionSize * 1.1 }
    }
}
