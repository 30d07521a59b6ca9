import Kit

Item {
    VBox { objectName: "cells"; width: parent.width }
}
