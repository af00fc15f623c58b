// The settings screen's model over a real store: fields that snap back or save, the host's word
// on the shortcuts reaching their rows, the flag rows in the order the user meets them, and
// exports built off the GUI thread and handed to the platform.
#include "app/sync_layer.h"
#include "qt_printers.h"
#include "store_fixture.h"
#include "ui/actions/action_failures.h"
#include "ui/settings/settings_model.h"

#include <QSignalSpy>
#include <QTest>

namespace gw::test {
namespace {

class SettingsModelTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        store->init();
        model = std::make_unique<SettingsModel>(failures, [this] { return clock; });
        model->follow(store.get());
        model->setActive(true);
    }
    void TearDown() override {
        model.reset();
        StoreTest::TearDown();
    }

    ActionFailures failures;
    std::unique_ptr<SettingsModel> model;
};

TEST_F(SettingsModelTest, MinutesFieldsSaveOrShowTheStoredValueAgain) {
    EXPECT_EQ(model->saveMinutes("blockMinutesLow", "4"), "25");
    EXPECT_EQ(model->saveMinutes("blockMinutesLow", "25.4"), "25");
    EXPECT_EQ(model->saveMinutes("blockMinutesLow", "180"), "180");
    EXPECT_EQ(state().settings.blockMinutesLow, 180);
    EXPECT_EQ(model->saveMinutes("wrapUpMinutes", "0"), "0");
    EXPECT_EQ(state().settings.wrapUpMinutes, 0);
}

TEST_F(SettingsModelTest, LunchOffKeepsItsTimesAndTextsSaveTrimmed) {
    model->saveTime("lunchStart", "13:0");
    model->saveTime("lunchStart", "13:00");
    model->save("lunchEnabled", false);
    EXPECT_EQ(state().settings.lunchStart, "13:00");
    EXPECT_EQ(model->settings().value("lunchStart").toString(), "13:00");

    EXPECT_EQ(model->saveText("hotkeyCapture", "  "), "");
    EXPECT_EQ(state().settings.hotkeyCapture, "");
}

// The sync layer decides which of two equal shortcuts gives way; the row typed over the other
// keeps that reason while the screen is away and back, and the desktop's word on the shared keys
// belongs to the other row only.
TEST_F(SettingsModelTest, TheShortcutTypedOverTheOtherKeepsItsReasonAcrossVisits) {
    SyncLayer sync(
        *store, platform, nullptr, [](const std::string&) {}, [this] { return clock; });
    sync.start();
    const QString duplicate = "The other shortcut already uses these keys. Try a different one.";
    const QString refused =
        "This computer can't use that shortcut. Try another key or leave it empty.";
    platform.refusedShortcuts = {"CommandOrControl+Shift+P"};
    model->saveText("hotkeyCapture", "CommandOrControl+Shift+P");
    EXPECT_EQ(model->hotkeyRefusals().value("hotkeyCapture").toString(), duplicate);
    EXPECT_EQ(model->hotkeyRefusals().value("hotkeyStartPause").toString(), refused);

    model->setActive(false);
    model->setActive(true);
    EXPECT_EQ(model->hotkeyRefusals().value("hotkeyCapture").toString(), duplicate);
    EXPECT_EQ(model->hotkeyRefusals().value("hotkeyStartPause").toString(), refused);

    model->saveText("hotkeyCapture", "Ctrl+Alt+K");
    EXPECT_EQ(model->hotkeyRefusals().value("hotkeyCapture").toString(), "");
}

TEST_F(SettingsModelTest, TheHostsShortcutStatusReachesTheRowOfThatText) {
    const QString taken = "Another app already uses this shortcut. Try a different one.";
    model->saveText("hotkeyCapture", "Ctrl+Shift+K");
    model->saveText("hotkeyStartPause", "Ctrl+Shift+P");
    EXPECT_EQ(model->hotkeyRefusals().value("hotkeyCapture").toString(), "");

    QSignalSpy changed(model.get(), &SettingsModel::settingsChanged);
    platform.broadcast("shortcut-status", {{"refused", {{"Ctrl+Shift+K", "taken"}}}});
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(model->hotkeyRefusals().value("hotkeyCapture").toString(), taken);
    EXPECT_EQ(model->hotkeyRefusals().value("hotkeyStartPause").toString(), "");

    // The status names accelerators; a row whose text moved on no longer shows the old reason.
    model->saveText("hotkeyCapture", "Ctrl+Shift+J");
    EXPECT_EQ(model->hotkeyRefusals().value("hotkeyCapture").toString(), "");
    model->saveText("hotkeyCapture", "Ctrl+Shift+K");
    EXPECT_EQ(model->hotkeyRefusals().value("hotkeyCapture").toString(), taken);
    // Emptied, the hotkey is unregistered, which cannot be refused.
    model->saveText("hotkeyCapture", "");
    EXPECT_EQ(model->hotkeyRefusals().value("hotkeyCapture").toString(), "");

    platform.broadcast("shortcut-status", nlohmann::json::object());
    EXPECT_EQ(model->hotkeyRefusals().value("hotkeyStartPause").toString(), "");

    // A hidden screen stops listening, and listens again when shown.
    const std::size_t listening = platform.listenerCount();
    model->setActive(false);
    EXPECT_EQ(platform.listenerCount(), listening - 1);
    model->setActive(true);
    EXPECT_EQ(platform.listenerCount(), listening);
    platform.broadcast("shortcut-status", {{"refused", {{"Ctrl+Shift+P", "unsupported"}}}});
    EXPECT_EQ(model->hotkeyRefusals().value("hotkeyStartPause").toString(),
              "This desktop doesn't let apps use global shortcuts. Give this command a shortcut in "
              "your desktop's keyboard settings instead:");
    EXPECT_EQ(model->hotkeyCommands().value("hotkeyStartPause").toString(),
              "gladwhirl --start-pause");
    // The section no longer promises what this desktop will not do.
    EXPECT_EQ(model->hotkeyHint(), "This desktop keeps global shortcuts in its own keyboard "
                                   "settings. Each row shows the command to give one there.");
    platform.broadcast("shortcut-status", {{"refused", {{"Ctrl+Shift+P", "taken"}}}});
    EXPECT_EQ(model->hotkeyHint(), "Works from any app. Format: CommandOrControl+Shift+Space");
}

TEST_F(SettingsModelTest, ARowTellsTheKeysTheDesktopRunsItsShortcutWith) {
    model->saveText("hotkeyCapture", "Ctrl+Shift+K");
    model->saveText("hotkeyStartPause", "Ctrl+Shift+P");
    const auto given = [&](const char* key) {
        return model->hotkeyGiven().value(key).toString().toStdString();
    };
    platform.broadcast("shortcut-status", {{"refused", nlohmann::json::object()},
                                           {"given", {{"Ctrl+Shift+K", "Ctrl+Alt+K"}}}});
    EXPECT_EQ(given("hotkeyCapture"), "Your desktop runs this with Ctrl+Alt+K. You can change "
                                      "that in its keyboard settings.");
    EXPECT_EQ(given("hotkeyStartPause"), "");

    // Keys told of a text the row no longer holds, or of one refused, are not this row's.
    model->saveText("hotkeyCapture", "Ctrl+Shift+J");
    EXPECT_EQ(given("hotkeyCapture"), "");
    model->saveText("hotkeyCapture", "Ctrl+Shift+K");
    platform.broadcast("shortcut-status", {{"refused", {{"Ctrl+Shift+K", "declined"}}},
                                           {"given", {{"Ctrl+Shift+K", "Ctrl+Alt+K"}}}});
    EXPECT_EQ(given("hotkeyCapture"), "");
    EXPECT_NE(model->hotkeyRefusals().value("hotkeyCapture").toString(), "");
}

TEST_F(SettingsModelTest, FlagsInTheirTableOrderAndOneFlipStoresOneFlag) {
    QStringList names;
    for (const QVariant& flag : model->flags())
        names << flag.toMap().value("name").toString();
    EXPECT_EQ(names, (QStringList{"awayDetection", "parkingReviewAtTransitions", "interestMeter",
                                  "weeklyReview"}));
    const Settings before = state().settings;
    model->setFlag("weeklyReview", true);
    EXPECT_EQ(state().settings.featureFlags.at("weeklyReview"), true);
    Settings expected = before;
    expected.featureFlags["weeklyReview"] = true;
    EXPECT_TRUE(state().settings == expected);
    EXPECT_TRUE(model->offersCloseToTaskbar());
}

// A page reads the user's system from the browser, yet has no taskbar to close to, and its
// shortcuts hold only while its tab has the keyboard.
TEST_F(SettingsModelTest, APageOffersNoTaskbarRowAndWordsItsShortcutsForTheTab) {
    EXPECT_EQ(model->wording().value("hotkeyCapture").toString(), "Quick capture (global)");
    platform.platformKind = "web";
    SettingsModel page(failures, [this] { return clock; });
    page.follow(store.get());
    page.setActive(true);
    EXPECT_FALSE(page.offersCloseToTaskbar());
    EXPECT_EQ(page.wording().value("hotkeyCapture").toString(), "Quick capture (in this tab)");
    EXPECT_EQ(page.wording().value("hotkeyStartPause").toString(), "Start / pause (in this tab)");
    EXPECT_TRUE(
        page.wording().value("dataBody").toString().startsWith("Everything lives in this browser"));
    EXPECT_TRUE(page.hotkeyHint().startsWith("Works while this tab has the keyboard"));
}

TEST_F(SettingsModelTest, ExportsAreNamedByDayAndMarkedWhenSaved) {
    addProject("Thesis");
    model->exportData("json");
    EXPECT_EQ(model->exporting(), "json");
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->exporting().isEmpty(); }, 5000));
    ASSERT_EQ(platform.savedFiles.size(), 1u);
    EXPECT_EQ(platform.savedFiles[0].first, "gladwhirl-export-2024-03-04.json");
    EXPECT_NE(platform.savedFiles[0].second.find("\"Thesis\""), std::string::npos);
    EXPECT_EQ(model->exported(), "json");
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->exported().isEmpty(); }, 3000));

    platform.saveAnswer = false;
    model->exportData("csv");
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->exporting().isEmpty(); }, 5000));
    EXPECT_EQ(platform.calls.back(), "saveTextFile:gladwhirl-history-2024-03-04.csv");
    EXPECT_EQ(model->exported(), "");
}

} // namespace
} // namespace gw::test
