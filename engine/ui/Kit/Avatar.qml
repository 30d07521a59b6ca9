// A round picture of a player; a silhouette until the controller sets one.
Picture {
    size: Theme.avatarSize
    name: "avatar"
    crop: true
    radius: width / 2
}
