import QtQuick
import Gladwhirl

// Starts one export; reads "Exported" for a moment once the file is saved, and waits while any
// export is being built.
Button {
    property string kind: ""
    property string label: ""
    objectName: "export_" + kind
    variant: "secondary"
    iconName: "download"
    text: SettingsModel.exported === kind ? Texts.t("settings.exported") : label
    enabled: SettingsModel.exporting.length === 0
    Accessible.name: label
    Accessible.description: SettingsModel.exported === kind ? Texts.t("settings.exported") : ""
    onClicked: SettingsModel.exportData(kind)
}
