// Qt Quick Test runner for the Gladwhirl module: the bridges registered as in the app, the
// fonts loaded, the module found in the resources wherever the runner is started.
#include "app/sync_layer.h"
#include "scenes/scene_store.h"
#include "startup_stand_in.h"
#include "ui/app_fonts.h"
#include "ui/bridges.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QVariantList>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(GladwhirlPlugin)

namespace {

QVariant toVariant(const nlohmann::json& value) {
    const auto wrapped =
        QJsonDocument::fromJson(QByteArray::fromStdString(nlohmann::json::array({value}).dump()));
    return wrapped.array().at(0).toVariant();
}

} // namespace

// `testStore` in QML: a real store on a fresh database behind the screens' models, for tests
// that check what a screen saved. Without `open()` the screens have no store, as before.
class TestStore : public QObject {
    Q_OBJECT
public:
    explicit TestStore(std::function<void(gw::AppStore*)> follow) : follow_(std::move(follow)) {}
    ~TestStore() override { close(); }

    // A fresh database each time; `onboarded` false leaves the welcome tour to be done.
    Q_INVOKABLE void open(bool onboarded = true) {
        close();
        scene_ = std::make_unique<gw::SceneStore>();
        if (!onboarded)
            scene_->store().updateSettings({{"onboardingDone", false}});
        follow_(&scene_->store());
    }
    Q_INVOKABLE void close() {
        follow_(nullptr);
        sync_.reset();
        scene_.reset();
    }
    // Keeps the platform in step with the store as the app does, for tests that need what the
    // sync layer registers and reports (the shortcuts); until the store closes.
    Q_INVOKABLE void startSync() {
        sync_ = std::make_unique<gw::SyncLayer>(
            scene_->store(), scene_->platform, nullptr, [](const std::string&) {},
            [this] { return scene_->clock; });
        sync_->start();
    }
    Q_INVOKABLE QVariant setting(const QString& key) const {
        const auto value = gw::settingsValue(state().settings, key.toStdString());
        return value ? toVariant(*value) : QVariant();
    }
    // A new active project; its id.
    Q_INVOKABLE QString createProject(const QString& name) {
        return QString::fromStdString(
            scene_->store().createProject({name.toStdString(), "#2A9D8F", "📚", "", 1}).id);
    }
    // An active floating habit with a tiny version.
    Q_INVOKABLE void createHabit(const QString& name) {
        gw::HabitFields habit;
        habit.name = name.toStdString();
        habit.tinyVersion = "one minute of it";
        scene_->store().createHabit(habit);
    }
    // A quick one-off task of that urgency.
    Q_INVOKABLE void createTask(const QString& title, const QString& urgency) {
        scene_->store().createTask(
            {title.toStdString(), std::nullopt, urgency.toStdString(), std::nullopt, "quick"});
    }
    // Today's session of that length planned with every habit, nothing started.
    Q_INVOKABLE void planSession(int minutes) {
        gw::AppStore& store = scene_->store();
        std::vector<std::string> habitIds;
        for (const auto& habit : state().habits)
            habitIds.push_back(habit.id);
        store.savePlan("medium", {}, store.draftSession(minutes, "medium", {}, habitIds), minutes);
    }
    // {name, icon, colour} of every project, in the store's order.
    Q_INVOKABLE QVariantList projects() const {
        QVariantList list;
        for (const auto& project : state().projects)
            list.append(QVariantMap{{"name", QString::fromStdString(project.name)},
                                    {"icon", QString::fromStdString(project.icon)},
                                    {"colour", QString::fromStdString(project.colour)}});
        return list;
    }
    // {title, size, dueDate} of every listed one-off task, in the store's order.
    Q_INVOKABLE QVariantList tasks() const {
        QVariantList list;
        for (const auto& task : state().tasks)
            list.append(
                QVariantMap{{"title", QString::fromStdString(task.title)},
                            {"size", QString::fromStdString(task.size)},
                            {"dueDate", QString::fromStdString(task.dueDate.value_or(""))}});
        return list;
    }
    Q_INVOKABLE QStringList habitNames() const {
        QStringList names;
        for (const auto& habit : state().habits)
            names.append(QString::fromStdString(habit.name));
        return names;
    }
    // What the host would publish, e.g. the shortcut status.
    Q_INVOKABLE void publish(const QString& event, const QVariantMap& payload) {
        const QByteArray text = QJsonDocument(QJsonObject::fromVariantMap(payload)).toJson();
        scene_->platform.broadcast(event.toStdString(), nlohmann::json::parse(text.toStdString()));
    }
    Q_INVOKABLE bool sessionPromptOpen() const { return state().sessionPromptOpen; }

private:
    const gw::AppState& state() const { return scene_->store().state(); }

    std::function<void(gw::AppStore*)> follow_;
    std::unique_ptr<gw::SceneStore> scene_;
    std::unique_ptr<gw::SyncLayer> sync_;
};

// `testKeys` in QML: key events the test library cannot send, such as a held key's repeats.
class TestKeys : public QObject {
    Q_OBJECT
public:
    // Sent to the item's window, which hands it to the item with the keyboard focus.
    Q_INVOKABLE void send(QQuickItem* item, bool press, int key, bool autoRepeat) {
        if (!item || !item->window())
            return;
        QKeyEvent event(press ? QEvent::KeyPress : QEvent::KeyRelease, key, Qt::NoModifier,
                        QString(), autoRepeat);
        QCoreApplication::sendEvent(item->window(), &event);
    }
};

class Setup : public QObject {
    Q_OBJECT
public Q_SLOTS:
    void applicationAvailable() {
        QQuickStyle::setStyle(QStringLiteral("Basic"));
        gw::loadAppFonts();
        bridges_ = std::make_unique<gw::UiBridges>(startup_);
        store_ =
            std::make_unique<TestStore>([this](gw::AppStore* store) { bridges_->follow(store); });
    }
    void qmlEngineAvailable(QQmlEngine* engine) {
        engine->addImportPath(QStringLiteral("qrc:/"));
        gw::UiBridges::attach(*engine);
        engine->rootContext()->setContextProperty(QStringLiteral("testStore"), store_.get());
        engine->rootContext()->setContextProperty(QStringLiteral("testKeys"), &keys_);
    }

private:
    gw::StartupStandIn startup_;
    std::unique_ptr<gw::UiBridges> bridges_;
    std::unique_ptr<TestStore> store_;
    TestKeys keys_;
};

QUICK_TEST_MAIN_WITH_SETUP(gladwhirl_qml, Setup)

#include "qml_test_main.moc"
