// Buttons side by side, sharing the width equally.
HBox {}
