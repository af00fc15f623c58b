import QtQuick
import QtQuick.Controls.Basic as Basic
import Gladwhirl

// The scrolling page of every screen: a centred column up to 48 rem wide, children 1.5 rem apart.
// Children give themselves `width: parent.width`.
Flickable {
    id: page
    default property alias content: column.data
    // The column the children stand in, for a part that draws what lies under it.
    readonly property Item body: column

    readonly property bool roomy: (Window.width > 0 ? Window.width : width) >= 640
    readonly property real padAcross: roomy ? 2 * Theme.rem : Theme.rem
    readonly property real padDown: roomy ? 2 * Theme.rem : 1.5 * Theme.rem

    contentWidth: width
    contentHeight: column.implicitHeight + 2 * padDown
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    Basic.ScrollBar.vertical: Basic.ScrollBar {}

    Column {
        id: column
        objectName: "pageColumn"
        x: (page.width - width) / 2
        y: page.padDown
        width: Math.min(page.width, 48 * Theme.rem) - 2 * page.padAcross
        spacing: 1.5 * Theme.rem
    }
}
