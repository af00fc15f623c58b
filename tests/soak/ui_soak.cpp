// Months of use in a few minutes: every route visited a thousand times, every dialog opened and
// closed, two hundred blocks started and finished, all on a real store and the real screens.
// Fails when resident memory after the last round is more than 10 % above the first round's,
// or when QML says anything worth a warning.
// usage: ui_soak [--rounds N] [--blocks N] [--no-dialogs] [--no-routes]
// (the last two narrow down where memory goes when it grows)
#include "app/app_store.h"
#include "app_in_process.h"
#include "core/dates.h"
#include "recording_platform.h"
#include "storage/database.h"
#include "storage/migrations.h"
#include "storage/repositories.h"
#include "ui/app_fonts.h"

#include <QGuiApplication>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QStringList>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

Q_IMPORT_QML_PLUGIN(GladwhirlPlugin)

namespace {

using namespace gw;

constexpr double kAllowedGrowth = 0.10;
int qmlWarnings = 0;

// Warnings from QML files and the JavaScript engine fail the run; Qt's other chatter is shown.
void watchMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const bool fromQml = (context.file && std::strstr(context.file, ".qml")) ||
                         (context.category && (!std::strcmp(context.category, "qml") ||
                                               !std::strcmp(context.category, "js")));
    if (type != QtDebugMsg && type != QtInfoMsg && fromQml)
        ++qmlWarnings;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

bool flag(int argc, char** argv, const char* name) {
    for (int i = 1; i < argc; ++i)
        if (!std::strcmp(argv[i], name))
            return true;
    return false;
}

int option(int argc, char** argv, const char* name, int fallback) {
    for (int i = 1; i + 1 < argc; ++i)
        if (!std::strcmp(argv[i], name))
            return std::atoi(argv[i + 1]);
    return fallback;
}

// A real database in a temporary folder, the tour finished, something behind every route. Its
// clock moves on a day for each block, so the screens show a day's worth of blocks as they do
// in use, not hundreds on one day.
class SoakStore {
public:
    SoakStore() {
        db_ = std::make_unique<Database>(
            folder_.filePath(QStringLiteral("gladwhirl.db")).toStdString());
        applyMigrations(*db_);
        repos_ = std::make_unique<Repositories>(*db_, [this] { return clock; });
        store_ = std::make_unique<AppStore>(Services{repos_.get(), &platform_, nullptr},
                                            [this] { return clock; });
        store_->init();
        store_->updateSettings({{"onboardingDone", true}, {"motion", "reduced"}});
        project_ = store_->createProject(NewProject{"Thesis", "#2A9D8F", "📚", "The intro", 1}).id;
        HabitFields habit;
        habit.name = "Walk";
        habit.icon = "🚶";
        habit.anchor = "a work block";
        habit.fullVersion = "go for a 10-minute walk";
        habit.tinyVersion = "step outside";
        habit_ = store_->createHabit(habit).id;
        store_->createTask(NewTask{"Reply to Sam", project_});
    }

    AppStore& store() { return *store_; }
    // The store turns to the new day as the app's sync tick has it do once the date changes.
    void nextDay() {
        clock += DAY_MS;
        store_->loadDay();
    }

    // Every route of the app, with a real record where it takes one.
    QStringList routes() const {
        const QString today = QString::fromStdString(dateKey(clock));
        const QString project = QString::fromStdString(project_);
        const QString habit = QString::fromStdString(habit_);
        return {QStringLiteral("/"),
                QStringLiteral("/focus"),
                QStringLiteral("/plan"),
                QStringLiteral("/tasks"),
                QStringLiteral("/projects"),
                QStringLiteral("/projects/") + project,
                QStringLiteral("/habits"),
                QStringLiteral("/habits/new"),
                QStringLiteral("/habits/") + habit,
                QStringLiteral("/parking"),
                QStringLiteral("/summary"),
                QStringLiteral("/summary/") + today,
                QStringLiteral("/history"),
                QStringLiteral("/calendar"),
                QStringLiteral("/help"),
                QStringLiteral("/shutdown"),
                QStringLiteral("/settings"),
                QStringLiteral("/onboarding")};
    }

    std::int64_t clock = wallClockMs();

private:
    QTemporaryDir folder_;
    test::RecordingPlatform platform_;
    std::unique_ptr<Database> db_;
    std::unique_ptr<Repositories> repos_;
    std::unique_ptr<AppStore> store_;
    std::string project_, habit_;
};

// The shortcuts list and the session prompt, each opened and closed.
void openAndCloseDialogs(AppInProcess& app, AppStore& store) {
    app.show(QStringLiteral("/"));
    app.press(Qt::Key_Question, QStringLiteral("?"));
    app.press(Qt::Key_Escape);
    store.openSessionPrompt();
    app.settle();
    store.closeSessionPrompt();
    app.settle();
}

// One block on a day of its own, from its start on Today through the Focus screen and the
// away check-in to its end.
void runBlock(AppInProcess& app, SoakStore& data) {
    data.nextDay();
    AppStore& store = data.store();
    app.show(QStringLiteral("/"));
    store.startSession(25, false);
    app.show(QStringLiteral("/focus"));
    store.setAwayGap(10 * MINUTE_MS);
    app.settle();
    store.resolveAway(false);
    store.finishActive("completed");
    app.settle();
}

// Resident memory once the JavaScript heap is collected and freed pages are given back, so
// the figure is what is still held.
long heldKiB(AppInProcess& app) {
    app.collectGarbage();
    malloc_trim(0);
    return residentKiB();
}

} // namespace

int main(int argc, char** argv) {
    const int rounds = option(argc, argv, "--rounds", 1000);
    const int blocks = option(argc, argv, "--blocks", 200);
    const bool dialogs = !flag(argc, argv, "--no-dialogs");
    const bool visits = !flag(argc, argv, "--no-routes");
    qInstallMessageHandler(watchMessages);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication application(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    loadAppFonts();

    SoakStore data;
    AppInProcess app([&data] { return data.clock; });
    if (!app.loaded())
        return 1;
    app.open(data.store());
    const QStringList routes = data.routes();
    long first = 0;
    int blocksRun = 0;
    for (int round = 1; round <= rounds; ++round) {
        for (const QString& route : routes)
            if (visits)
                app.show(route);
        if (dialogs)
            openAndCloseDialogs(app, data.store());
        // The blocks are spread over the rounds, the last one in the last round.
        for (; blocksRun < static_cast<long long>(blocks) * round / rounds; ++blocksRun)
            runBlock(app, data);
        if (round == 1)
            first = heldKiB(app);
        if (round % std::max(1, rounds / 10) == 0)
            std::printf("round %d: %.1f MiB\n", round, residentKiB() / 1024.0);
        std::fflush(stdout);
    }
    const long last = heldKiB(app);
    const double growth = static_cast<double>(last - first) / static_cast<double>(first);
    std::printf("%d rounds of %lld routes, %d blocks: resident %.1f MiB after the first round, "
                "%.1f MiB after the last (%+.1f %%); %d QML warnings\n",
                rounds, static_cast<long long>(routes.size()), blocksRun, first / 1024.0,
                last / 1024.0, growth * 100, qmlWarnings);
    return growth <= kAllowedGrowth && qmlWarnings == 0 ? 0 : 1;
}
