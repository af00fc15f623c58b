#include "ui/settings/settings_model.h"

#include "app/app_store.h"
#include "app/shortcut_status.h"
#include "core/dates.h"
#include "core/texts.h"
#include "storage/data_export.h"
#include "ui/settings/settings_rules.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>

#include <stdexcept>
#include <utility>

namespace gw {
namespace {

// Settings that hold a shortcut's text; refusalsFor() reads each without a check, so a key added
// here must exist and be a string.
const char* const kHotkeyKeys[] = {"hotkeyCapture", "hotkeyStartPause"};

// The flags as the user meets them; the flag table itself is kept sorted by name.
const char* const kFlagOrder[] = {"awayDetection", "parkingReviewAtTransitions", "interestMeter",
                                  "weeklyReview"};

// Whole numbers are tested before numbers in general, since is_number() is true for both and 25
// would otherwise turn into a double. Objects, arrays and null give an invalid QVariant.
QVariant toVariant(const nlohmann::json& value) {
    if (value.is_boolean())
        return value.get<bool>();
    if (value.is_number_integer())
        return QVariant::fromValue(value.get<int>());
    if (value.is_number())
        return value.get<double>();
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    return {};
}

// Keeps switches and numbers typed in the JSON; any other type is stored as its text, so an
// invalid variant becomes an empty string.
nlohmann::json toJson(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
        return value.toLongLong();
    case QMetaType::Double:
        return value.toDouble();
    default:
        return value.toString().toStdString();
    }
}

// The file the store's own connection reads, for the export's second connection.
std::string databaseFile(AppStore& store) {
    // SQLite lists each attached database as sequence, name and file, so column 1 is the name and
    // column 2 the path; "main" is the one the connection was opened on.
    for (const auto& row : store.services().repos->db.select("PRAGMA database_list")) {
        if (std::get<std::string>(row.values().at(1)) == "main")
            return std::get<std::string>(row.values().at(2));
    }
    throw std::runtime_error("No database file");
}

std::string buildExport(Database& db, const QString& kind, std::int64_t at) {
    Repositories repos(db, [at] { return at; });
    if (kind == QLatin1String("csv"))
        return exportHistoryCsv(repos);
    return exportJsonText(exportAll(repos, at));
}

} // namespace

SettingsModel::SettingsModel(ActionFailures& failures, Clock now, QObject* parent)
    : ScreenModel(failures, std::move(now), parent) {
    // The host's word on the shortcuts matters only while the screen shows, and only from the
    // platform of the store it shows.
    connect(this, &ScreenModel::activeChanged, this, [this] {
        if (!active() || !store())
            shortcutStatus_.stop();
    });
    exportedMark_.setSingleShot(true);
    exportedMark_.setInterval(kExportedMarkMs);
    connect(&exportedMark_, &QTimer::timeout, this, [this] {
        exported_.clear();
        Q_EMIT exportChanged();
    });
}

SettingsModel::~SettingsModel() {
    shortcutStatus_.stop();
}

QString SettingsModel::version() const {
    // The build's project version, so About and the packages always agree.
    return QStringLiteral(GW_VERSION);
}

void SettingsModel::refresh(const AppState& state, const AppState* previous) {
    if (!previous)
        shortcutStatus_.forget();
    showSettings(state, previous);
    // After the settings are shown, so the desktop's immediate answer lands on them: it also
    // tells what was refused before the screen opened.
    if (!previous)
        shortcutStatus_.listen(store() ? store()->services().platform : nullptr,
                               [this] { showRefusals(); });
}

void SettingsModel::showSettings(const AppState& state, const AppState* previous) {
    if (previous && previous->settings == state.settings && !settings_.isEmpty())
        return;
    QVariantMap values;
    for (const auto& [key, value] : settingsValues(state.settings)) {
        if (key != "featureFlags")
            values.insert(QString::fromStdString(key), toVariant(value));
    }
    QVariantList flags;
    for (const char* name : kFlagOrder) {
        flags.append(
            QVariantMap{{QStringLiteral("name"), QString::fromLatin1(name)},
                        {QStringLiteral("label"),
                         QString::fromStdString(t(std::string("settings.flag.") + name))},
                        {QStringLiteral("on"), isFlagOn(name, state.settings.featureFlags)}});
    }
    const HotkeyRows refused = refusalsFor(state.settings);
    const Platform* platform = store() ? store()->services().platform : nullptr;
    const std::string kind = platformKind();
    const bool taskbar = platform && gw::offersCloseToTaskbar(kind, platform->os());
    if (values == settings_ && flags == flags_ && refused == hotkeyRows_ &&
        taskbar == offersCloseToTaskbar_ && kind == platformKind_)
        return;
    settings_ = values;
    flags_ = flags;
    hotkeyRows_ = refused;
    offersCloseToTaskbar_ = taskbar;
    platformKind_ = kind;
    Q_EMIT settingsChanged();
}

QString SettingsModel::hotkeyHint() const {
    return QString::fromStdString(t(shortcutsUnsupported(shortcutStatus_.status())
                                        ? "settings.hotkeyHintUnsupported"
                                        : settingsTextKey("hotkeyHint", platformKind_)));
}

QVariantMap SettingsModel::wording() const {
    QVariantMap texts;
    for (const char* name : {"hotkeyCapture", "hotkeyStartPause", "dataBody"})
        texts.insert(QLatin1String(name),
                     QString::fromStdString(t(settingsTextKey(name, platformKind_))));
    return texts;
}

void SettingsModel::showRefusals() {
    if (!store())
        return;
    const HotkeyRows refused = refusalsFor(store()->state().settings);
    if (refused == hotkeyRows_)
        return;
    hotkeyRows_ = refused;
    Q_EMIT settingsChanged();
}

SettingsModel::HotkeyRows SettingsModel::refusalsFor(const Settings& settings) const {
    HotkeyRows rows;
    for (const char* key : kHotkeyKeys) {
        const std::string accelerator = settingsValue(settings, key)->get<std::string>();
        const std::string reason = shortcutStatusReason(shortcutStatus_.status(), key, accelerator);
        rows.refusals.insert(QString::fromLatin1(key),
                             QString::fromStdString(hotkeyRefusalText(reason)));
        rows.commands.insert(QString::fromLatin1(key),
                             QString::fromStdString(hotkeyBindCommand(reason, key)));
        rows.given.insert(
            QString::fromLatin1(key),
            QString::fromStdString(hotkeyGivenText(
                reason.empty() ? shortcutGivenKeys(shortcutStatus_.status(), accelerator)
                               : std::string())));
    }
    return rows;
}

void SettingsModel::saveValue(const std::string& key, const nlohmann::json& value) {
    attempt("updateSettings", [&](AppStore& store) { store.updateSettings({{key, value}}); });
}

QString SettingsModel::saveMinutes(const QString& key, const QString& typed) {
    const auto range = minutesRange(key.toStdString());
    if (!range)
        return settings_.value(key).toString();
    // For extendMinutes, with its range of 1 to 60, "7.5" is saved as 8, while "90" saves nothing
    // and the field goes back to the shown value.
    if (const auto minutes = readMinutes(typed.toStdString(), *range)) {
        if (*minutes != settings_.value(key).toInt())
            saveValue(key.toStdString(), *minutes);
    }
    // Looked up again after the save, so a refresh that ran during the update is already
    // reflected.
    return settings_.value(key).toString();
}

int SettingsModel::minimum(const QString& key) const {
    const auto range = minutesRange(key.toStdString());
    // A key without a range gives 0 here and in maximum().
    return range ? range->min : 0;
}

int SettingsModel::maximum(const QString& key) const {
    const auto range = minutesRange(key.toStdString());
    return range ? range->max : 0;
}

void SettingsModel::saveTime(const QString& key, const QString& typed) {
    const std::string text = typed.toStdString();
    if (isSavableClockTime(text) && typed != settings_.value(key).toString())
        saveValue(key.toStdString(), text);
}

QString SettingsModel::saveText(const QString& key, const QString& typed) {
    // An emptied field counts as a change, so clearing a stored text saves the empty string.
    if (const auto text =
            changedText(typed.toStdString(), settings_.value(key).toString().toStdString()))
        saveValue(key.toStdString(), *text);
    return settings_.value(key).toString();
}

void SettingsModel::save(const QString& key, const QVariant& value) {
    saveValue(key.toStdString(), toJson(value));
}

void SettingsModel::setFlag(const QString& name, bool on) {
    attempt("updateSettings", [&](AppStore& store) {
        // The update carries the whole flag table, so it starts from a copy of the stored one and
        // changes a single entry; the other stored flags go along unchanged.
        FeatureFlags stored = store.state().settings.featureFlags;
        stored[name.toStdString()] = on;
        nlohmann::json flags = nlohmann::json::object();
        for (const auto& [flag, value] : stored)
            flags[flag] = value;
        store.updateSettings({{"featureFlags", flags}});
    });
}

void SettingsModel::playSuccess() {
    attempt("sound", [](AppStore& store) { store.sound("success"); });
}

bool SettingsModel::replayTour() {
    return attempt("updateSettings", [](AppStore& store) {
        store.updateSettings({{"onboardingDone", false}});
    });
}

void SettingsModel::exportData(const QString& kind) {
    if (!exporting_.isEmpty() || !store())
        return;
    std::string file;
    if (!attempt("export", [&](AppStore& store) { file = databaseFile(store); }))
        return;
    const std::int64_t at = now();
    const std::string today = dateKey(at);
    const std::string fileName =
        kind == QLatin1String("csv") ? historyFileName(today) : exportFileName(today);
    exporting_ = kind;
    Q_EMIT exportChanged();
    if (file.empty() || !QT_CONFIG(thread)) {
        exportInPlace(kind, fileName, at);
        return;
    }
    QPointer<SettingsModel> self(this);
    QThread* worker = QThread::create([self, file, kind, at, fileName] {
        std::string text;
        QString error;
        try {
            Database db(file);
            text = buildExport(db, kind, at);
        } catch (const std::exception& e) {
            error = QString::fromStdString(e.what());
        }
        QMetaObject::invokeMethod(
            qApp,
            [self, kind, fileName, text = std::move(text), error] {
                if (self)
                    self->finishExport(kind, fileName, text, error);
            },
            Qt::QueuedConnection);
    });
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start();
}

// An in-memory database has no second connection, and a Qt without threads (the browser's) no
// worker: the export is built from the store's own connection, in one go.
void SettingsModel::exportInPlace(const QString& kind, const std::string& fileName,
                                  std::int64_t at) {
    std::string text;
    QString error;
    try {
        text = buildExport(store()->services().repos->db, kind, at);
    } catch (const std::exception& e) {
        error = QString::fromStdString(e.what());
    }
    finishExport(kind, fileName, text, error);
}

void SettingsModel::finishExport(const QString& kind, const std::string& fileName,
                                 const std::string& text, const QString& error) {
    // Cleared before saving, so a failed export does not block the next one.
    exporting_.clear();
    Q_EMIT exportChanged();
    bool saved = false;
    attempt("export", [&](AppStore& store) {
        // Thrown again inside attempt(), so a failure in the worker is handled the same way as one
        // while saving.
        if (!error.isEmpty())
            throw std::runtime_error(error.toStdString());
        saved = store.services().platform->saveTextFile(fileName, text);
    });
    if (!saved)
        return;
    exported_ = kind;
    exportedMark_.start();
    Q_EMIT exportChanged();
}

} // namespace gw
