import Kit

Stage {
    opaque: true
    clip: true

    Item {
        id: stage
        objectName: "stage"
        anchors.fill: parent

        Rectangle {
            id: backdrop
            objectName: "backdrop"

            property color tone: "#b4501c"

            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: backdrop.tone }
                GradientStop { position: 0.34; color: Qt.tint(Theme.background, Theme.faded(backdrop.tone, 0.32)) }
                GradientStop { position: 0.7; color: Theme.background }
            }
            states: State { name: "expired"; PropertyChanges { target: backdrop; tone: "#4b5366" } }
        }
        MatchPattern { objectName: "top0"; x: 260; y: 60; length: 620; thickness: 90 }
        MatchPattern { objectName: "top1"; x: 640; y: 30 }
        MatchPattern { objectName: "top2"; x: 1000; y: 150; length: 520; thickness: 72 }
        MatchPattern { objectName: "left0"; x: 20; y: arena.y - 250; thickness: 72 }
        MatchPattern { objectName: "left1"; x: 40; y: arena.y - 130; length: 280; thickness: 32 }
        MatchPattern { objectName: "left2"; x: -20; y: arena.y + 620; tone: Theme.accent }
        MatchPattern { objectName: "right0"; x: 1080; y: arena.y - 170; length: 340 }
        MatchPattern { objectName: "right1"; x: 1090; y: arena.y + 560; tone: Theme.accent; thickness: 72 }
        MatchPattern { objectName: "right2"; x: 1060; y: arena.y + 690; tone: Theme.accent; length: 260; thickness: 32 }

        Card {
            objectName: "info"
            x: Theme.l
            y: 190
            width: parent.width - 2 * x
            color: Theme.faded(Theme.background, 0.72)
            border.color: Theme.faded(Theme.gold, 0.25)

            HBox {
                spacing: Theme.m
                Picture {
                    objectName: "gameIcon"
                    name: "trophy"
                    size: 132
                    radius: Theme.controlRadius
                    Spinner { objectName: "gameIconLoading"; anchors.centerIn: parent; visible: false; degreesPerSecond: 360 }
                }
                VBox {
                    spacing: Theme.xs
                    Title { objectName: "challengeName"; maximumLineCount: 1 }
                    Label { objectName: "gameName"; color: Theme.muted }
                }
            }
        }

        Item {
            objectName: "poolPlace"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: arena.top; bottomMargin: 110 }
            width: 560
            height: 200

            Rectangle {
                objectName: "pool"
                anchors.fill: parent
                radius: Theme.radius
                color: Theme.faded(Theme.sunken, 0.7)
                border { width: Theme.stroke; color: Theme.faded(Theme.gold, 0.6) }

                Caption { y: Theme.s; width: parent.width; key: "chlng_prize_pool"; centered: true }
                RichLabel { objectName: "prize"; y: 68; anchors.horizontalCenter: parent.horizontalCenter; size: Theme.displaySize; color: Theme.gold; bold: true; wrapMode: Text.NoWrap }
            }
        }

        Item {
            id: arena
            y: parent.height / 2 - 150
            width: parent.width
            height: 400

            Picture { objectName: "glow"; anchors.centerIn: centre; name: "match/glow"; size: 760 }
            MatchCard { objectName: "me"; x: Theme.m }
            MatchCard { objectName: "opponent"; x: parent.width - width - Theme.m; tone: Theme.gold }
            Item {
                id: centre
                x: (parent.width - width) / 2
                y: 46
                width: 200
                height: width

                Spinner { objectName: "searching"; anchors.centerIn: parent; size: 120; color: Theme.gold; degreesPerSecond: 360 }
                Item {
                    objectName: "timer"
                    anchors.fill: parent

                    Picture { anchors.fill: parent; name: "match/ring"; color: Theme.line }
                    Picture { objectName: "ring"; anchors.fill: parent; name: "match/ring"; color: Theme.gold; fillMode: "radial" }
                    Display { objectName: "seconds"; anchors.centerIn: parent; size: 72 }
                }
                Picture { objectName: "leftSword"; anchors.fill: parent; name: "match/sword_left" }
                Picture { objectName: "rightSword"; anchors.fill: parent; name: "match/sword_right" }
                Item {
                    objectName: "swords"
                    anchors.fill: parent

                    Picture { anchors.fill: parent; name: "match/sword_left" }
                    Picture { anchors.fill: parent; name: "match/sword_right" }
                }
            }
        }

        VBox {
            anchors { top: arena.bottom; left: parent.left; right: parent.right; margins: Theme.xl; topMargin: Theme.l }

            Title { objectName: "statusLine"; centered: true }
            VBox {
                objectName: "challenger"
                spacing: Theme.xs
                Title { objectName: "challengerName"; centered: true; color: Theme.gold; maximumLineCount: 1 }
                Label { key: "has_chlngd_you"; centered: true }
            }
            Body { objectName: "readiness"; centered: true; size: Theme.headingSize; color: Theme.text }
            RichLabel { objectName: "expiry"; centered: true; color: Theme.text }
        }

        VBox {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.l; bottomMargin: Theme.xl }
            spacing: Theme.l

            VBox {
                objectName: "progress"
                Label { key: "chlng_starting"; centered: true; bold: true }
                ProgressBar { objectName: "progressBar"; color: Theme.gold }
                Caption { objectName: "downloading"; key: "chlng_downloading"; centered: true }
            }
            Body { objectName: "hint"; centered: true; size: Theme.captionSize; color: Theme.muted }
            FeeButton { objectName: "join" }
            FeeButton { objectName: "newMatch" }
            PrimaryButton { objectName: "retry"; key: "chlng_retry"; glyph: "refresh" }
            PrimaryButton { objectName: "startAgain"; key: "chlng_start_again"; glyph: "refresh" }
        }

        Item { objectName: "coins"; anchors.fill: parent }
        Template { objectName: "coin"; Picture { name: "cash"; size: 84 } }
    }

    LoadingPanel { objectName: "loading"; degreesPerSecond: 360 }
    IconButton { objectName: "close"; x: Theme.s; y: 28; name: "close" }
    RichLabel {
        objectName: "balance"
        y: 40
        anchors { right: parent.right; rightMargin: Theme.l }
        wrapMode: Text.NoWrap
        bold: true
    }
}
