import Kit

Page {
    hasHeader: false

    ScrollView { objectName: "rows"; Layout.fillWidth: true; Layout.fillHeight: true }
}
