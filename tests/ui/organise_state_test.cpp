/*
 * Checks how the open or collapsed state of the navigation group is kept in a settings file and
 * how its header follows the router. Each test runs with XDG_CONFIG_HOME pointing into a temporary
 * folder, which must be set before the default file path is asked for. A second OrganiseState on
 * the same path stands for the next start of the program. The state in memory changes even if the
 * file can't be written.
 */
#include "ui/shell/organise_state.h"

#include "desktop/host.h"
#include "ui/shell/router.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "qt_printers.h"

namespace gw {
namespace {

class OrganiseStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(config.isValid());
        // Kept for TearDown, as the environment is shared by the whole test process.
        previousConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        QCoreApplication::setApplicationName(QString::fromLatin1(Host::kAppId));
        router.setOnboardingDone(true);
    }

    void TearDown() override { qputenv("XDG_CONFIG_HOME", previousConfig); }

    QString file() const { return OrganiseState::defaultFilePath(); }

    void write(const QString& path, const QByteArray& content) const {
        QDir().mkpath(QFileInfo(path).path());
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
    }

    // A temporary object has to load from the path, without help from the state held by another
    // object.
    bool openOnNextStart(const QString& path) const { return OrganiseState(path, router).open(); }
    bool openOnNextStart() const { return openOnNextStart(file()); }

    QTemporaryDir config;
    QByteArray previousConfig;
    Router router;
};

TEST_F(OrganiseStateTest, LivesBesideTheDatabase) {
    EXPECT_EQ(QFileInfo(file()).path(), QFileInfo(Host::databasePath()).path());
    EXPECT_TRUE(file().startsWith(config.path() + "/app.gladwhirl.desktop/"));
}

// The group opens unless the stored value is 0: even false, an empty value and a broken file mean
// open, so a damaged file leaves the items in view.
TEST_F(OrganiseStateTest, OnlyAStoredZeroCollapses) {
    const std::pair<QByteArray, bool> cases[] = {
        {"[General]\ngw.nav.organiseOpen=0\n", false},
        {"[General]\ngw.nav.organiseOpen=1\n", true},
        {"[General]\ngw.nav.organiseOpen=false\n", true},
        {"[General]\ngw.nav.organiseOpen=\n", true},
        {"[General]\nother=0\n", true},
        {"not an ini file \x01\x02", true},
    };
    int n = 0;
    for (const auto& [content, open] : cases) {
        SCOPED_TRACE(content.toStdString());
        // One file each: within a process Qt keeps what it read of a file that looks unchanged.
        const QString path = config.filePath(QString::number(++n) + ".ini");
        write(path, content);
        EXPECT_EQ(openOnNextStart(path), open);
    }
}

TEST_F(OrganiseStateTest, NoFileAndNoFolderYetMeansOpenAndTheFirstToggleIsRemembered) {
    // The folder must be missing here, or the test wouldn't show that the first toggle creates it.
    ASSERT_FALSE(QFileInfo::exists(QFileInfo(file()).path()));
    OrganiseState state(file(), router);
    EXPECT_TRUE(state.open());
    QSignalSpy changes(&state, &OrganiseState::changed);
    state.toggle();
    EXPECT_FALSE(state.open());
    EXPECT_EQ(changes.count(), 1);
    EXPECT_FALSE(openOnNextStart());
    state.toggle();
    EXPECT_TRUE(openOnNextStart());
}

TEST_F(OrganiseStateTest, AnUnreadableFileLeavesTheGroupOpenAndAFailedWriteIsIgnored) {
    // A folder where the file should be can be neither read nor written, even by root.
    ASSERT_TRUE(QDir().mkpath(file()));
    OrganiseState state(file(), router);
    EXPECT_TRUE(state.open());
    state.toggle();
    EXPECT_FALSE(state.open());
    // Nothing was stored, so the next start falls back to open though this object is collapsed.
    EXPECT_TRUE(openOnNextStart());
    EXPECT_TRUE(QFileInfo(file()).isDir());
}

TEST_F(OrganiseStateTest, CollapsedHeaderLooksCurrentForItsItemsPaths) {
    OrganiseState state(file(), router);
    router.navigate("/projects/p1");
    EXPECT_FALSE(state.headerCurrent());
    QSignalSpy changes(&state, &OrganiseState::changed);
    state.toggle();
    EXPECT_TRUE(state.headerCurrent());
    router.navigate("/plan");
    EXPECT_FALSE(state.headerCurrent());
    router.navigate("/habits/new");
    EXPECT_TRUE(state.headerCurrent());
    // The toggle, /plan and /habits/new make one signal each; the first navigate came before the
    // spy.
    EXPECT_EQ(changes.count(), 3);
}

} // namespace
} // namespace gw
