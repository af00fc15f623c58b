// The small floating windows have an engine of their own whose looks are the desktop's, while
// the main window's follow the settings; every other singleton is the same object in both.
#include "ui/bridges.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(GladwhirlPlugin)

namespace gw {
namespace {

std::unique_ptr<QObject> themeReader(QQmlEngine& engine) {
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Gladwhirl\n"
                      "QtObject { property bool dark: Theme.dark\n"
                      "  property bool reduced: Theme.reducedMotion\n"
                      "  property string name: Texts.t(\"app.name\") }",
                      QUrl(QStringLiteral("qrc:/looks.qml")));
    std::unique_ptr<QObject> reader(component.create());
    EXPECT_TRUE(reader) << component.errorString().toStdString();
    return reader;
}

TEST(SmallWindowsLooks, FollowTheDesktopWhileTheMainWindowFollowsTheSettings) {
    QObject startup;
    UiBridges bridges(startup);
    QQmlEngine mainEngine;
    UiBridges::attach(mainEngine);
    QQmlEngine smallEngine;
    UiBridges::attachFollowingSystem(smallEngine);
    auto main = themeReader(mainEngine);
    auto small = themeReader(smallEngine);
    ASSERT_TRUE(main && small);

    const bool desktopDark = bridges.appearance.systemDark();
    const bool desktopReduced = bridges.appearance.systemReducedMotion();
    // Settings opposite to the desktop, then back the other way: only the main window follows.
    for (const bool againstDesktop : {true, false}) {
        const bool dark = againstDesktop != desktopDark;
        const bool reduced = againstDesktop != desktopReduced;
        bridges.appearance.setPreferences(dark ? "dark" : "light", reduced ? "reduced" : "full");
        EXPECT_EQ(main->property("dark").toBool(), dark);
        EXPECT_EQ(main->property("reduced").toBool(), reduced);
        EXPECT_EQ(small->property("dark").toBool(), desktopDark);
        EXPECT_EQ(small->property("reduced").toBool(), desktopReduced);
    }
    EXPECT_EQ(small->property("name").toString(), QStringLiteral("Gladwhirl"));
    EXPECT_EQ(main->property("name").toString(), QStringLiteral("Gladwhirl"));
}

} // namespace
} // namespace gw
