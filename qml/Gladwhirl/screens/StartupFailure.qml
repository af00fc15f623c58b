import QtQuick
import Gladwhirl

// Start-up could not open the data: the error screen with the cause and a way to try again.
ErrorScreen {
    errorText: Startup.errorText
    onReloadRequested: Startup.reload()
}
