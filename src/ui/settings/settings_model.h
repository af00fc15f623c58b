#pragma once

#include <QString>
#include <QTimer>
#include <QVariantList>
#include <QVariantMap>

#include "app/platform.h"
#include "ui/actions/screen_model.h"
#include "ui/actions/shortcut_status_follower.h"

namespace gw {

// The settings screen: every stored setting by its key, the feature flags, and the actions that
// save what the user typed by the rules of its field. Exports are built on a worker thread over
// their own database connection, so a long history keeps the window responsive.
class SettingsModel : public ScreenModel {
    Q_OBJECT
    // Setting key → its stored value (numbers, texts, switches).
    Q_PROPERTY(QVariantMap settings READ settings NOTIFY settingsChanged)
    // {name, label, on} per feature flag, in the order of the default table.
    Q_PROPERTY(QVariantList flags READ flags NOTIFY settingsChanged)
    // Setting key of a shortcut → what its row says when its text is not registered (the desktop
    // refused it, or the other shortcut names the same keys); empty while it holds or is empty.
    Q_PROPERTY(QVariantMap hotkeyRefusals READ hotkeyRefusals NOTIFY settingsChanged)
    // Setting key of a shortcut → the command the row offers to bind in the desktop's own
    // keyboard settings, where the desktop will not hold the shortcut; empty elsewhere.
    Q_PROPERTY(QVariantMap hotkeyCommands READ hotkeyCommands NOTIFY settingsChanged)
    // Setting key of a shortcut → what its row says of the keys a desktop that picks them runs it
    // with (the user may give others in the desktop's settings); empty where it did not say.
    Q_PROPERTY(QVariantMap hotkeyGiven READ hotkeyGiven NOTIFY settingsChanged)
    // The shortcuts section's hint: it promises "any app" only where the desktop may keep it.
    Q_PROPERTY(QString hotkeyHint READ hotkeyHint NOTIFY settingsChanged)
    Q_PROPERTY(bool offersCloseToTaskbar READ offersCloseToTaskbar NOTIFY settingsChanged)
    // The row and section texts worded by host: hotkeyCapture, hotkeyStartPause, dataBody.
    Q_PROPERTY(QVariantMap wording READ wording NOTIFY settingsChanged)
    Q_PROPERTY(QString version READ version CONSTANT)
    // "json" or "csv" while that export is built; empty otherwise.
    Q_PROPERTY(QString exporting READ exporting NOTIFY exportChanged)
    // The export whose button reads "Exported" for a moment; empty otherwise.
    Q_PROPERTY(QString exported READ exported NOTIFY exportChanged)

public:
    static constexpr int kExportedMarkMs = 2000;

    explicit SettingsModel(ActionFailures& failures, Clock now = wallClockMs,
                           QObject* parent = nullptr);
    ~SettingsModel() override;

    QVariantMap settings() const { return settings_; }
    QVariantList flags() const { return flags_; }
    QVariantMap hotkeyRefusals() const { return hotkeyRows_.refusals; }
    QVariantMap hotkeyCommands() const { return hotkeyRows_.commands; }
    QVariantMap hotkeyGiven() const { return hotkeyRows_.given; }
    QString hotkeyHint() const;
    bool offersCloseToTaskbar() const { return offersCloseToTaskbar_; }
    QVariantMap wording() const;
    QString version() const;
    QString exporting() const { return exporting_; }
    QString exported() const { return exported_; }

    // Each returns the text the field shows afterwards: the saved value, or the stored one when
    // the typed text is not saved.
    Q_INVOKABLE QString saveMinutes(const QString& key, const QString& typed);
    Q_INVOKABLE int minimum(const QString& key) const;
    Q_INVOKABLE int maximum(const QString& key) const;
    // Saved only when complete; a half-typed time stays in the field unsaved.
    Q_INVOKABLE void saveTime(const QString& key, const QString& typed);
    Q_INVOKABLE QString saveText(const QString& key, const QString& typed);
    // Switches, choices and sliders: saved as given.
    Q_INVOKABLE void save(const QString& key, const QVariant& value);
    Q_INVOKABLE void setFlag(const QString& name, bool on);
    Q_INVOKABLE void playSuccess();
    // Only marks the tour as not done; the screen then goes to it.
    Q_INVOKABLE bool replayTour();
    // `kind` is json or csv.
    Q_INVOKABLE void exportData(const QString& kind);

Q_SIGNALS:
    void settingsChanged();
    void exportChanged();

private:
    void refresh(const AppState& state, const AppState* previous) override;
    void showSettings(const AppState& state, const AppState* previous);
    // The rows again after the platform's word on the shortcuts changed.
    void showRefusals();
    struct HotkeyRows {
        QVariantMap refusals;
        QVariantMap commands;
        QVariantMap given;
        bool operator==(const HotkeyRows&) const = default;
    };
    HotkeyRows refusalsFor(const Settings& settings) const;
    void saveValue(const std::string& key, const nlohmann::json& value);
    void exportInPlace(const QString& kind, const std::string& fileName, std::int64_t at);
    void finishExport(const QString& kind, const std::string& fileName, const std::string& text,
                      const QString& error);

    QVariantMap settings_;
    QVariantList flags_;
    HotkeyRows hotkeyRows_;
    // The platform's latest word on the shortcuts: which were not registered, and why.
    ShortcutStatusFollower shortcutStatus_;
    bool offersCloseToTaskbar_ = false;
    // The kind of the platform whose store the screen shows: "desktop" or "web".
    std::string platformKind_ = "desktop";
    QString exporting_;
    QString exported_;
    QTimer exportedMark_;
};

} // namespace gw
