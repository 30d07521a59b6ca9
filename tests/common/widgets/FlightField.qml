import Kit

Stage {
    Picture { objectName: "coin"; name: "coin"; visible: false; x: 500; y: 40 }
    Item { objectName: "from"; x: 100; y: 900; width: 80; height: 80 }
    Item { objectName: "to"; x: 800; y: 300; width: 200; height: 100 }
    Item {
        objectName: "panel"
        width: 400
        height: 100

        Item { objectName: "shine"; width: 40; height: 100 }
    }
}
