import QtQuick

// Makes what it holds the first time `wanted` holds, and keeps it from then on. A dialog or
// panel that most starts never open then costs nothing at start, and once made it keeps its
// own closing, focus return and state like any other.
Loader {
    property bool wanted: false

    active: false
    onWantedChanged: if (wanted) active = true
    Component.onCompleted: if (wanted) active = true
}
