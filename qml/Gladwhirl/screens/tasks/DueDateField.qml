import QtQuick
import Gladwhirl

// A due date typed as YYYY-MM-DD, 10 rem wide; `complete` when empty or a date that exists.
TypedField {
    form: "date"
    width: 10 * Theme.rem
}
