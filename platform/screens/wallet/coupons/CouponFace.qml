import Kit

HBox {
    spacing: Theme.m

    // The logo hides behind its spinner while it comes, so the spinner stands beside it rather than in it.
    Item {
        implicitWidth: 150
        implicitHeight: 150

        Picture {
            objectName: "logo"
            name: "coupon"
            size: 150
            radius: Theme.controlRadius
        }
        Spinner { objectName: "logoSpinner"; anchors.centerIn: parent; size: Theme.iconSize }
    }
    VBox {
        spacing: Theme.xs

        Heading { objectName: "merchant" }
        Body { objectName: "offer"; size: Theme.captionSize * 1.1 }
    }
}
