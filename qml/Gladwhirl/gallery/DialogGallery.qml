import QtQuick
import Gladwhirl

// An open dialog over a page, and one that keeps its title for screen readers only.
Rectangle {
    implicitWidth: 1100
    implicitHeight: 560
    color: Theme.bg

    PageHeader {
        x: 2 * Theme.rem
        y: 2 * Theme.rem
        width: parent.width - 4 * Theme.rem
        title: "Behind the dialog"
        subtitle: "The page stays visible under the backdrop."
    }

    Dialog {
        open: true
        title: "Keyboard shortcuts"
        description: "Press these anywhere in the main window."
        Column {
            width: parent.width
            spacing: 0.5 * Theme.rem
            Row {
                spacing: 0.5 * Theme.rem
                KeyCap { text: "Ctrl+1" }
                Text { text: "Today"; color: Theme.text; font.family: Theme.fontBody; font.pixelSize: Theme.bodySize }
            }
            Input { width: parent.width; placeholderText: "Search help"; focus: true }
            Row {
                spacing: 0.5 * Theme.rem
                Button { variant: "primary"; text: "Got it" }
                Button { variant: "ghost"; iconName: "lifebuoy"; size: "sm"; text: "All help topics" }
            }
        }
    }
}
