import Kit

Page {}
