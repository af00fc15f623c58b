import QtQuick
import QtQuick.Window
import Gladwhirl

// The capture window: the capture form saving through the store. The host centres, shows and
// focuses it; every opening starts the form afresh.
Window {
    id: window
    title: Texts.t("host.captureTitle")
    color: Theme.bg
    visible: false

    CaptureForm {
        x: 0.5 * Theme.rem
        y: 0.5 * Theme.rem
        width: window.width - 2 * x
        projects: Capture.projects
        resetKey: Capture.resetKey
        errorText: Capture.errorText
        save: (text, projectId, asTask) => Capture.save(text, projectId, asTask)
        onDone: Capture.done()
    }
}
