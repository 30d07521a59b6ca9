import Kit

// Above all of the game's canvases, below the platform's.
Stage {
    sortOrder: 100

    Stage { objectName: "cover"; visible: false; blocking: true; scrim: "black" }
}
