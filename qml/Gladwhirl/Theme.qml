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

    // Quick-task and task blocks have no token of their own.
    readonly property color blockTask: "#7C6FE0"
    readonly property var projectPalette: ["#FF6B61", "#2A9D8F", "#F4B740", "#7C6FE0",
                                           "#4A90D9", "#E07BB5", "#6BAF5B", "#B08257"]
    readonly property var projectIcons: ["🚀", "📚", "💻", "🎨", "🎵", "✍️",
                                         "🧪", "🏡", "💼", "🌱", "🎮", "📈"]

    // The soft shadow: two layers, each a vertical offset and a blur in px. Colours are #AARRGGBB.
    readonly property var shadowLayers: dark
        ? [{ y: 1, blur: 2, color: "#4d000000" }, { y: 4, blur: 16, color: "#40000000" }]
        : [{ y: 1, blur: 2, color: "#0f3c1e14" }, { y: 4, blur: 16, color: "#0f3c1e14" }]
    // The small shadow under a switch's thumb.
    readonly property var shadowSmall: [{ y: 1, blur: 2, color: dark ? "#4d000000" : "#263c1e14" }]
    readonly property color backdrop: "#40000000"

    readonly property string fontBody: "Nunito"
    readonly property string fontDisplay: "Fredoka"

    readonly property real rem: 16
    readonly property real radius: rem
    readonly property real radiusKey: 0.375 * rem
    readonly property real radiusFocus: 0.5 * rem
    readonly property real radiusSmall: 0.75 * rem
    readonly property real radiusDialog: 1.5 * rem

    readonly property real bodySize: 15
    readonly property real lineHeight: 1.5
    readonly property real smallSize: 0.875 * rem
    readonly property real extraSmallSize: 0.75 * rem
    readonly property int headingWeight: Font.DemiBold
    readonly property real headingLineHeight: 1.2

    readonly property bool reducedMotion: Appearance.reducedMotion
    // Every duration is multiplied by this, so reduced motion lands on the end state at once.
    readonly property real motionScale: reducedMotion ? 0 : 1
    readonly property int colourDuration: 150
    readonly property int popDuration: 320
    readonly property int switchDuration: 150
    readonly property int breatheDuration: 3200
    readonly property int confettiDuration: 900
    readonly property int hopDuration: 700
    readonly property int nodDuration: 650
    readonly property int shrugDuration: 900
    readonly property int tiltDuration: 1200

    // The CSS timing curves, for Easing.BezierSpline.
    readonly property var easeOut: [0, 0, 0.58, 1, 1, 1]
    readonly property var easeInOut: [0.42, 0, 0.58, 1, 1, 1]

    // CSS brightness(): each channel scaled, clamped; the alpha stays.
    function brightness(colour, factor) {
        const c = Qt.color(colour)
        return Qt.rgba(Math.min(1, c.r * factor), Math.min(1, c.g * factor),
                       Math.min(1, c.b * factor), c.a)
    }

    // The image source of a shadow nine-patch: see SoftShadow.
    function shadowSource(boxWidth, boxHeight, cornerRadius, margin, layers) {
        const parts = layers.map(l => l.y + "," + l.blur + "," + String(l.color).slice(1))
        return "image://shadow/" + boxWidth + "x" + boxHeight + "/" + Math.round(cornerRadius)
             + "/" + margin + "/" + parts.join(";")
    }
}
