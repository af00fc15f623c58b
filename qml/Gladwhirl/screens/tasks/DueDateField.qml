import QtQuick
import Gladwhirl

// A due date typed as YYYY-MM-DD, 10 rem wide; `complete` when empty or a whole date.
Input {
    readonly property bool complete: text.length === 0 || /^\d{4}-\d{2}-\d{2}$/.test(text)
    implicitWidth: 10 * Theme.rem
    inputMethodHints: Qt.ImhDate
    validator: RegularExpressionValidator { regularExpression: /\d{0,4}(-\d{0,2}(-\d{0,2})?)?/ }
}
