import QtQuick
import Gladwhirl

// A title the user typed (a task, project, block or habit): drawn inside its own box, so a letter
// carrying a tall stack of combining marks cannot draw over the rows above and below it. The
// stored text is shown as it is; only the drawing is bounded.
Text {
    clip: true
}
