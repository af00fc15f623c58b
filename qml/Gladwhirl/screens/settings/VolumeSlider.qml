import QtQuick
import QtQuick.Templates as T
import Gladwhirl

// A volume in steps of 0.05, saved on every move. `released` follows the end of a drag, or of a
// change by the arrow keys, which hold the slider pressed while they are down.
T.Slider {
    id: slider
    property string key: ""
    property string label: ""
    // A held key comes up and goes down again on every repeat; only its last release ends it.
    property bool repeating: false
    signal released()

    objectName: "slider_" + key
    implicitWidth: 10 * Theme.rem
    implicitHeight: 1.5 * Theme.rem
    to: 1
    stepSize: 0.05
    snapMode: T.Slider.SnapAlways
    value: Number(SettingsModel.settings[key])
    Accessible.name: label
    onMoved: SettingsModel.save(key, Math.round(value * 20) / 20)
    onPressedChanged: if (!pressed && !repeating) released()
    Keys.onReleased: event => repeating = event.isAutoRepeat
    // Focus that leaves mid-hold takes the last release with it; a later drag still ends once.
    onActiveFocusChanged: if (!activeFocus) repeating = false

    background: Rectangle {
        x: 0
        y: (slider.height - height) / 2
        width: slider.width
        height: 0.375 * Theme.rem
        radius: height / 2
        color: Theme.surface2
        border.width: 1
        border.color: Theme.border
        Rectangle {
            width: slider.handle.x + slider.handle.width / 2
            height: parent.height
            radius: parent.radius
            color: Theme.coral
        }
    }
    handle: Rectangle {
        x: slider.visualPosition * (slider.width - width)
        y: (slider.height - height) / 2
        width: 1.125 * Theme.rem
        height: width
        radius: width / 2
        color: Theme.surface
        border.width: 2
        border.color: Theme.coral
        FocusRing { target: slider }
    }
}
