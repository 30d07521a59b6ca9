import Kit
import "../framework"

GarageFrame {
    component Quality: Tile {
        id: quality

        Heading { text: quality.text; size: 22 }
        LevelBar { objectName: "bar"; steps: 7 }
    }

    Quality { objectName: "Acceleration"; text: "ACCELERATION" }
    Quality { objectName: "Topspeed"; text: "TOP SPEED" }
    Quality { objectName: "Handling"; text: "HANDLING" }
    Quality { objectName: "Nitro"; text: "NITRO" }
}
