// Draws each window in each start-up state and theme, and every page of the component gallery
// (qml/Gladwhirl/gallery) in each theme, into PNG files, for looking at the screens without a
// desktop: screenshot_tool <output folder>.
#include "scenes/scene.h"
#include "scenes/scene_store.h"
#include "startup_stand_in.h"
#include "ui/app_fonts.h"
#include "ui/bridges.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>

Q_IMPORT_QML_PLUGIN(GladwhirlPlugin)

namespace {

// The sizes the host gives the windows; the narrow one is the main window's minimum.
constexpr QSize kMainSize{1100, 760};
constexpr QSize kNarrowSize{380, 560};
constexpr QSize kMiniSize{240, 132};
constexpr QSize kCaptureSize{560, 132};

const char* const kShortError = "file is not a database";
const char* const kLongError =
    "Migration 2 failed: table blocks has no column named timer\n"
    "while running: ALTER TABLE blocks ADD COLUMN timer TEXT;\n"
    "UPDATE blocks SET timer = json_object('phase', 'focus', 'startedAt', started_at, "
    "'plannedMinutes', planned_minutes) WHERE status = 'active';\n"
    "database: /home/someone/.config/app.gladwhirl.desktop/gladwhirl.db\n"
    "SQLite error code 1 (SQLITE_ERROR)\n"
    "The database was left as it was before the migration.";

struct MainShot {
    const char* name;
    const char* state;
    const char* error;
    QSize size;
};

const MainShot kMainShots[] = {
    {"main-loading", "loading", "", kMainSize},
    {"main-failed", "failed", kShortError, kMainSize},
    {"main-failed-narrow", "failed", kLongError, kNarrowSize},
};

// True when every pixel has the first one's colour: a window that drew nothing of its own.
bool singleColour(const QImage& image) {
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb first = pixels.pixel(0, 0);
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        if (std::any_of(line, line + pixels.width(),
                        [first](QRgb pixel) { return pixel != first; }))
            return false;
    }
    return true;
}

QByteArray pictureDigest(const QImage& image) {
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    QCryptographicHash digest(QCryptographicHash::Sha256);
    for (int y = 0; y < pixels.height(); ++y)
        digest.addData(QByteArrayView(reinterpret_cast<const char*>(pixels.constScanLine(y)),
                                      pixels.width() * 4));
    return digest.result();
}

class Shooter {
public:
    explicit Shooter(QString folder) : folder_(std::move(folder)) {}

    // Saves the window's picture. A picture of one colour, or the very picture of an earlier
    // shot, means the state it is named for was never drawn: the run fails, naming it.
    void shoot(QQuickWindow* window, QSize size, const QString& name) {
        window->resize(size);
        window->show();
        // Let the loaders, layouts and polish settle before drawing.
        QCoreApplication::processEvents();
        const QString path = folder_ + QLatin1Char('/') + name + QStringLiteral(".png");
        const QImage picture = window->grabWindow();
        const bool saved = picture.save(path);
        std::printf("%s %s\n", saved ? "wrote" : "FAILED to write", qPrintable(path));
        ok_ = ok_ && saved;
        if (picture.isNull() || singleColour(picture)) {
            std::fprintf(stderr, "EMPTY picture: %s draws a single colour\n", qPrintable(name));
            ok_ = false;
            return;
        }
        const auto [seen, isNew] = shots_.try_emplace(pictureDigest(picture), name);
        if (!isNew) {
            std::fprintf(stderr, "SAME picture: %s draws what %s drew\n", qPrintable(name),
                         qPrintable(seen->second));
            ok_ = false;
        }
    }

    bool ok() const { return ok_; }

private:
    QString folder_;
    std::map<QByteArray, QString> shots_;
    bool ok_ = true;
};

constexpr QSize kGalleryFallbackSize{1100, 760};
const QStringList kThemes{QStringLiteral("light"), QStringLiteral("dark")};

// A gallery page is an item drawn at its implicit size in a window of its own, or a window.
std::unique_ptr<QQuickWindow> galleryWindow(QQmlEngine& engine, const QString& file, QSize& size) {
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Gladwhirl/gallery/") + file));
    QObject* object = component.create();
    if (!object) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(file), qPrintable(component.errorString()));
        return nullptr;
    }
    if (auto* window = qobject_cast<QQuickWindow*>(object)) {
        size = window->size().isEmpty() ? kGalleryFallbackSize : window->size();
        return std::unique_ptr<QQuickWindow>(window);
    }
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item) {
        std::fprintf(stderr, "%s: the page is neither an item nor a window\n", qPrintable(file));
        delete object;
        return nullptr;
    }
    auto window = std::make_unique<QQuickWindow>();
    item->setParent(window.get());
    item->setParentItem(window->contentItem());
    const int width =
        item->implicitWidth() > 0 ? qRound(item->implicitWidth()) : kGalleryFallbackSize.width();
    const int height =
        item->implicitHeight() > 0 ? qRound(item->implicitHeight()) : kGalleryFallbackSize.height();
    size = QSize(width, height);
    item->setSize(size);
    return window;
}

bool shootGalleries(QQmlEngine& engine, gw::Appearance& appearance, Shooter& shooter) {
    const QStringList files = QDir(QStringLiteral(":/Gladwhirl/gallery"))
                                  .entryList({QStringLiteral("*.qml")}, QDir::Files, QDir::Name);
    bool loaded = !files.isEmpty();
    for (const QString& file : files) {
        QSize size;
        const auto window = galleryWindow(engine, file, size);
        loaded = loaded && window;
        if (!window)
            continue;
        const QString name = QStringLiteral("gallery-") + QFileInfo(file).baseName();
        for (const QString& theme : kThemes) {
            appearance.setPreferences(theme, QStringLiteral("reduced"));
            shooter.shoot(window.get(), size, name + QLatin1Char('-') + theme);
        }
        window->hide();
    }
    return loaded;
}

QQuickWindow* loadWindow(QQmlApplicationEngine& engine, const char* file) {
    engine.load(QUrl(QStringLiteral("qrc:/Gladwhirl/windows/") + QLatin1String(file)));
    const auto roots = engine.rootObjects();
    return roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.last());
}

} // namespace

// A scene's store, seeded and drawn in `theme`, with the screens on its clock.
void openScene(gw::SceneStore& store, const std::function<void(gw::SceneStore&)>& seed,
               gw::UiBridges& bridges, std::int64_t& sceneClock, const QString& theme) {
    if (seed)
        seed(store);
    // Reduced motion: the figures are drawn at rest, not caught mid-animation.
    store.store().updateSettings({{"theme", theme.toStdString()}, {"motion", "reduced"}});
    sceneClock = store.clock;
    bridges.follow(&store.store());
}

// Each scene on a store of its own, seeded, at its location and size.
void shootScenes(QQuickWindow& main, gw::UiBridges& bridges, gw::StartupStandIn& startup,
                 std::int64_t& sceneClock, Shooter& shooter, const QString& theme) {
    for (const gw::Scene& scene : gw::allScenes()) {
        gw::SceneStore store;
        openScene(store, scene.seed, bridges, sceneClock, theme);
        // At its location before the shell is built, so the screen is made once, for it.
        bridges.router.navigate(scene.location);
        startup.set(QStringLiteral("ready"));
        main.resize(scene.size);
        main.show();
        QCoreApplication::processEvents();
        if (scene.then) {
            scene.then(main);
            QCoreApplication::processEvents();
        }
        shooter.shoot(&main, scene.size, scene.name + QLatin1Char('-') + theme);
        main.hide();
        bridges.failures.dismiss();
        startup.set(QStringLiteral("loading"));
        // The shell goes with deleteLater, and its dialogs only with it: let it go now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        bridges.follow(nullptr);
    }
}

// The mini timer and the capture window, each scene on a store of its own. Each opening of the
// capture window starts its form afresh, as the host's does.
void shootSmallWindows(QQuickWindow& mini, QQuickWindow& capture, gw::UiBridges& bridges,
                       std::int64_t& sceneClock, Shooter& shooter, const QString& theme) {
    for (const gw::WindowScene& scene : gw::smallWindowScenes()) {
        gw::SceneStore store;
        openScene(store, scene.seed, bridges, sceneClock, theme);
        const bool isMini = scene.window == QLatin1String("mini");
        QQuickWindow& window = isMini ? mini : capture;
        const QSize size = isMini ? kMiniSize : kCaptureSize;
        window.resize(size);
        window.show();
        if (!isMini)
            store.platform.broadcast("capture-open", nullptr);
        QCoreApplication::processEvents();
        if (scene.then) {
            scene.then(window);
            QCoreApplication::processEvents();
        }
        shooter.shoot(&window, size, scene.name + QLatin1Char('-') + theme);
        window.hide();
        bridges.failures.dismiss();
        bridges.follow(nullptr);
    }
}

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    gw::loadAppFonts();

    gw::StartupStandIn startup;
    // The screens read the clock of the scene being drawn.
    std::int64_t sceneClock = gw::atClockTime("2026-12-15", "10:00");
    gw::UiBridges bridges(startup, [&sceneClock] { return sceneClock; });
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    gw::UiBridges::attach(engine);

    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    Shooter shooter(folder);
    // The gallery first: a window that fails to load must not hide the controls' pictures.
    const bool galleries = shootGalleries(engine, bridges.appearance, shooter);

    QQuickWindow* main = loadWindow(engine, "MainWindow.qml");
    QQuickWindow* mini = loadWindow(engine, "MiniWindow.qml");
    QQuickWindow* capture = loadWindow(engine, "CaptureWindow.qml");
    if (!main || !mini || !capture || engine.rootObjects().size() != 3) {
        std::fputs("a window failed to load\n", stderr);
        return 1;
    }
    for (const QString& theme : kThemes) {
        // Reduced motion: the figures are drawn at rest, not caught mid-animation.
        bridges.appearance.setPreferences(theme, QStringLiteral("reduced"));
        for (const MainShot& shot : kMainShots) {
            startup.set(QString::fromLatin1(shot.state), QString::fromLatin1(shot.error));
            shooter.shoot(main, shot.size, QLatin1String(shot.name) + QLatin1Char('-') + theme);
        }
        main->hide();
        shootSmallWindows(*mini, *capture, bridges, sceneClock, shooter, theme);
        shootScenes(*main, bridges, startup, sceneClock, shooter, theme);
    }
    return shooter.ok() && galleries ? 0 : 1;
}
