import QtQuick
import Gladwhirl

// Text with some of its words on the sunny soft background, rounded. `marks` are {start, length}
// in the text's characters; a mark that wraps gets one box per line.
TextEdit {
    id: label
    property var marks: []
    property var boxes: []

    readOnly: true
    selectByMouse: false
    activeFocusOnPress: false
    activeFocusOnTab: false
    textFormat: TextEdit.PlainText
    wrapMode: TextEdit.Wrap
    font.family: Theme.fontBody
    font.pixelSize: Theme.bodySize
    color: Theme.text
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    onMarksChanged: placing.restart()
    onTextChanged: placing.restart()
    onWidthChanged: placing.restart()
    onContentHeightChanged: placing.restart()
    Component.onCompleted: place()

    Timer {
        id: placing
        interval: 0
        onTriggered: label.place()
    }

    // Boxes follow the laid-out lines, so they are measured after each layout.
    function place() {
        const found = []
        for (const mark of label.marks) {
            let line = null
            for (let at = mark.start; at <= mark.start + mark.length; ++at) {
                const r = label.positionToRectangle(at)
                const last = at === mark.start + mark.length
                if (line && r.y === line.y) {
                    line.right = r.x
                } else if (!last || !line) {
                    if (line)
                        found.push(line)
                    line = { x: r.x, y: r.y, right: r.x, height: r.height }
                }
            }
            if (line)
                found.push(line)
        }
        label.boxes = found
    }

    Repeater {
        model: label.boxes
        delegate: Rectangle {
            required property var modelData
            z: -1
            x: modelData.x - 2
            y: modelData.y
            width: modelData.right - modelData.x + 4
            height: modelData.height
            radius: 0.25 * Theme.rem
            color: Theme.sunSoft
        }
    }
}
