import Kit

Stage {}
