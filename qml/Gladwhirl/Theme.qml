pragma Singleton
import QtQuick
import Gladwhirl

// The colour tokens in their light and dark values, the type families and the shared sizes.
QtObject {
    readonly property bool dark: Appearance.dark

    readonly property color bg: dark ? "#1c1719" : "#fcf5e8"
    readonly property color surface: dark ? "#251f21" : "#fffdf8"
    readonly property color surface2: dark ? "#2f282a" : "#f6ecda"
    readonly property color border: dark ? "#3d3436" : "#eadcc4"
    readonly property color text: dark ? "#f6eee6" : "#2b2326"
    readonly property color textMuted: dark ? "#b6a8a6" : "#6b5f62"
    readonly property color coral: dark ? "#ff7b70" : "#ff6b61"
    readonly property color coralStrong: dark ? "#ff8a80" : "#b8323d"
    readonly property color coralSoft: dark ? "#45282a" : "#ffe3dc"
    // Not "onCoral": QML takes any name of the form onX for a signal handler and reads black.
    readonly property color textOnCoral: dark ? "#1c1719" : "#ffffff"
    readonly property color teal: dark ? "#5cc8bb" : "#2a9d8f"
    readonly property color tealStrong: dark ? "#7fd8cc" : "#1d7268"
    readonly property color tealSoft: dark ? "#1d3936" : "#d7efe9"
    readonly property color sun: dark ? "#f6c35e" : "#f4b740"
    readonly property color sunSoft: dark ? "#3d331f" : "#fdf0cf"
    readonly property color focus: dark ? "#7fd8cc" : "#1d7268"

    // The token a rule names ("--gw-coral") as a colour; anything else is taken as a colour.
    function resolve(token) {
        const names = {
            "--gw-bg": bg, "--gw-surface": surface, "--gw-surface-2": surface2,
            "--gw-border": border, "--gw-text": text, "--gw-text-muted": textMuted,
            "--gw-coral": coral, "--gw-coral-strong": coralStrong, "--gw-coral-soft": coralSoft,
            "--gw-on-coral": textOnCoral, "--gw-teal": teal, "--gw-teal-strong": tealStrong,
            "--gw-teal-soft": tealSoft, "--gw-sun": sun, "--gw-sun-soft": sunSoft,
            "--gw-focus": focus
        }
        return names[token] !== undefined ? names[token] : token
    }

    readonly property string fontBody: "Nunito"
    readonly property string fontDisplay: "Fredoka"

    readonly property real rem: 16
    readonly property real radius: rem
    readonly property real bodySize: 15
    readonly property bool reducedMotion: Appearance.reducedMotion
}
