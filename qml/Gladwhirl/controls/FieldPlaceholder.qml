import QtQuick

// The hint shown in an empty input or text area.
Text {
    renderType: Text.QtRendering
    Accessible.ignored: true
}
