import QtQuick
import QtTest
import Gladwhirl

// Every colour token in both themes: a token that fails to bind reads as black without a warning.
TestCase {
    name: "Theme"

    function cleanup() {
        Appearance.setPreferences("light", "reduced")
    }

    function test_tokens_data() {
        const tokens = [
            ["--gw-bg", "#fcf5e8", "#1c1719"], ["--gw-surface", "#fffdf8", "#251f21"],
            ["--gw-surface-2", "#f6ecda", "#2f282a"], ["--gw-border", "#eadcc4", "#3d3436"],
            ["--gw-text", "#2b2326", "#f6eee6"], ["--gw-text-muted", "#6b5f62", "#b6a8a6"],
            ["--gw-coral", "#ff6b61", "#ff7b70"], ["--gw-coral-strong", "#b8323d", "#ff8a80"],
            ["--gw-coral-soft", "#ffe3dc", "#45282a"], ["--gw-on-coral", "#ffffff", "#1c1719"],
            ["--gw-teal", "#2a9d8f", "#5cc8bb"], ["--gw-teal-strong", "#1d7268", "#7fd8cc"],
            ["--gw-teal-soft", "#d7efe9", "#1d3936"], ["--gw-sun", "#f4b740", "#f6c35e"],
            ["--gw-sun-soft", "#fdf0cf", "#3d331f"], ["--gw-focus", "#1d7268", "#7fd8cc"]
        ]
        const rows = []
        for (const [token, light, dark] of tokens) {
            rows.push({ tag: token + " light", theme: "light", token: token, colour: light })
            rows.push({ tag: token + " dark", theme: "dark", token: token, colour: dark })
        }
        return rows
    }
    function test_tokens(data) {
        Appearance.setPreferences(data.theme, "reduced")
        verify(Qt.colorEqual(Theme.resolve(data.token), data.colour),
               data.token + " is " + Theme.resolve(data.token))
    }

    function test_otherValuesPassThrough() {
        compare(Theme.resolve("#7C6FE0"), "#7C6FE0")
    }
}
