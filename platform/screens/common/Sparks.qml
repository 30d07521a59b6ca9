import Kit

// A scatter of stars for the controller to twinkle.
Item {
    id: sparks

    property int size: 44

    component Spark: Picture {
        property point at

        x: at.x * parent.width - width / 2
        y: at.y * parent.height - height / 2
        name: "star"
        opacity: 0.85
    }

    visible: false

    Spark { objectName: "spark1"; at: "0.08,0.22"; size: sparks.size }
    Spark { objectName: "spark2"; at: "0.2,0.52"; size: sparks.size * 0.7 }
    Spark { objectName: "spark3"; at: "0.09,0.8"; size: sparks.size * 1.2 }
    Spark { objectName: "spark4"; at: "0.25,0.1"; size: sparks.size * 0.8 }
    Spark { objectName: "spark5"; at: "0.78,0.14"; size: sparks.size * 1.1 }
    Spark { objectName: "spark6"; at: "0.92,0.36"; size: sparks.size * 0.7 }
    Spark { objectName: "spark7"; at: "0.81,0.6"; size: sparks.size }
    Spark { objectName: "spark8"; at: "0.93,0.84"; size: sparks.size * 0.8 }
}
