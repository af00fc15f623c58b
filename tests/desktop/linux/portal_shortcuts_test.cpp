#include "desktop/linux/portal_shortcuts.h"
#include "desktop/linux/wayland_shortcuts.h"

#include "private_session_bus.h"
#include "stand_in_portal.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace gw {
namespace {

using test::StandInPortal;
using test::waitFor;

const std::vector<PortalShortcuts::Shortcut> kBoth = {
    {"capture", "Capture a thought", "CTRL+SHIFT+space"}, {"start-pause", "Start or pause", ""}};

// The portal and its client on a private bus, each with a connection of its own, as two
// programs would be.
class PortalShortcutsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(bus.ok()) << "dbus-daemon did not start";
        portal = std::make_unique<StandInPortal>(bus.connect());
        client = std::make_unique<PortalShortcuts>(bus.connect());
        QObject::connect(client.get(), &PortalShortcuts::bound,
                         [this](const QStringList& ids) { answers.push_back(ids); });
        QObject::connect(client.get(), &PortalShortcuts::activated,
                         [this](const QString& id) { pressed.push_back(id); });
        QObject::connect(client.get(), &PortalShortcuts::described,
                         [this](const QString& id, const QString& trigger) {
                             described.emplace_back(id, trigger);
                         });
    }

    test::PrivateSessionBus bus;
    std::unique_ptr<StandInPortal> portal;
    std::unique_ptr<PortalShortcuts> client;
    std::vector<QStringList> answers;
    std::vector<QString> pressed;
    std::vector<std::pair<QString, QString>> described;
};

TEST_F(PortalShortcutsTest, AsksForEveryShortcutWithWhatItDoesAndHearsItsPresses) {
    client->bind(kBoth);
    ASSERT_TRUE(waitFor([&] { return !answers.empty(); }));
    EXPECT_EQ(answers.back(), (QStringList{"capture", "start-pause"}));

    ASSERT_EQ(portal->bindings.size(), 1u);
    const auto& asked = portal->bindings[0].shortcuts;
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].id, "capture");
    EXPECT_EQ(asked[0].details.value("description").toString(), "Capture a thought");
    EXPECT_EQ(asked[0].details.value("preferred_trigger").toString(), "CTRL+SHIFT+space");
    // No keys asked for: the desktop chooses.
    EXPECT_FALSE(asked[1].details.contains("preferred_trigger"));

    // Presses in another program's session are not ours; the signals arrive in order, so the
    // second one coming alone shows the first was dropped.
    portal->pressIn(QStringLiteral("/org/freedesktop/portal/desktop/session/other/s"), "capture");
    portal->press("start-pause");
    ASSERT_TRUE(waitFor([&] { return !pressed.empty(); }));
    EXPECT_EQ(pressed, (std::vector<QString>{"start-pause"}));
}

TEST_F(PortalShortcutsTest, TellsTheKeysTheDesktopGaveAtBindAndWheneverTheUserChangesThem) {
    client->bind(kBoth);
    ASSERT_TRUE(waitFor([&] { return !answers.empty(); }));
    // The stand-in gives the keys asked for; none were asked for the second.
    const std::vector<std::pair<QString, QString>> atBind = {{"capture", "CTRL+SHIFT+space"},
                                                             {"start-pause", ""}};
    EXPECT_EQ(described, atBind);

    // Another program's session changing keys is not ours; the signals arrive in order.
    portal->giveKeysIn(QStringLiteral("/org/freedesktop/portal/desktop/session/other/s"), "capture",
                       "Ctrl+Alt+X");
    portal->giveKeys("start-pause", "Super+P");
    ASSERT_TRUE(waitFor([&] { return described.size() > atBind.size(); }));
    EXPECT_EQ(described.back(), std::make_pair(QString("start-pause"), QString("Super+P")));
    EXPECT_EQ(described.size(), atBind.size() + 1);
}

TEST_F(PortalShortcutsTest, ANewBindEndsTheSessionBeforeAndItsPressesWithIt) {
    client->bind(kBoth);
    ASSERT_TRUE(waitFor([&] { return answers.size() == 1; }));
    const QString first = portal->bindings.back().session;
    client->bind({kBoth[0]});
    ASSERT_TRUE(waitFor([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers.back(), QStringList{"capture"});
    EXPECT_EQ(portal->closedSessions, std::vector<QString>{first});
    EXPECT_NE(portal->bindings.back().session, first);

    portal->pressIn(first, "start-pause");
    portal->press("capture");
    ASSERT_TRUE(waitFor([&] { return !pressed.empty(); }));
    EXPECT_EQ(pressed, std::vector<QString>{"capture"});

    // Nothing left to hold: the session ends and nothing is asked.
    client->bind({});
    ASSERT_TRUE(waitFor([&] { return portal->closedSessions.size() == 2; }));
    EXPECT_EQ(portal->bindings.size(), 2u);
}

TEST_F(PortalShortcutsTest, BindsAskedForInQuickSuccessionAnswerOnlyForTheLast) {
    client->bind(kBoth);
    client->bind({kBoth[1]});
    ASSERT_TRUE(waitFor([&] { return !answers.empty(); }));
    // The stand-in may still answer the first; a moment more shows nothing else arrives.
    waitFor([&] { return answers.size() > 1; });
    EXPECT_EQ(answers, std::vector<QStringList>{QStringList{"start-pause"}});
}

TEST_F(PortalShortcutsTest, AUserWhoDeclinesLeavesEveryShortcutUnbound) {
    portal->decline = true;
    client->bind(kBoth);
    ASSERT_TRUE(waitFor([&] { return !answers.empty(); }));
    EXPECT_EQ(answers.back(), QStringList{});
}

TEST(PortalShortcuts, ADesktopWithoutThePortalSaysSoForEveryBind) {
    test::PrivateSessionBus bus;
    ASSERT_TRUE(bus.ok());
    PortalShortcuts client(bus.connect());
    int unavailable = 0;
    QObject::connect(&client, &PortalShortcuts::unavailable, [&] { ++unavailable; });
    client.bind(kBoth);
    ASSERT_TRUE(waitFor([&] { return unavailable == 1; }));
    client.bind(kBoth);
    EXPECT_EQ(unavailable, 2);
}

// What the shortcuts' owner sees of the desktop's answer.
class WaylandShortcutsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(bus.ok()) << "dbus-daemon did not start"; }

    test::PrivateSessionBus bus;
};

TEST_F(WaylandShortcutsTest, AShortcutCountsOnlyOnceTheDesktopBoundItAndThenItsPressArrives) {
    StandInPortal portal(bus.connect());
    WaylandShortcuts shortcuts(bus.connect());
    std::vector<QString> settled;
    QObject::connect(&shortcuts, &WaylandShortcuts::settled,
                     [&](const QString& accelerator) { settled.push_back(accelerator); });
    int captures = 0;
    shortcuts.add("CommandOrControl+Shift+Space", {"capture", "Capture a thought"},
                  [&] { ++captures; });
    shortcuts.add("CommandOrControl+Shift+P", {"start-pause", "Start or pause"}, [] {});
    EXPECT_TRUE(shortcuts.isAsked("CommandOrControl+Shift+Space"));
    EXPECT_FALSE(shortcuts.isBound("CommandOrControl+Shift+Space"));

    ASSERT_TRUE(waitFor([&] { return settled.size() == 2; }));
    EXPECT_TRUE(shortcuts.isBound("CommandOrControl+Shift+Space"));
    EXPECT_EQ(shortcuts.failure("CommandOrControl+Shift+Space"), std::nullopt);
    // Both were asked for in one go, with the keys in the desktop's notation.
    ASSERT_EQ(portal.bindings.size(), 1u);
    std::map<QString, QString> triggers;
    for (const PortalShortcutEntry& entry : portal.bindings[0].shortcuts)
        triggers[entry.id] = entry.details.value("preferred_trigger").toString();
    EXPECT_EQ(triggers, (std::map<QString, QString>{{"capture", "CTRL+SHIFT+space"},
                                                    {"start-pause", "CTRL+SHIFT+p"}}));

    portal.press("capture");
    ASSERT_TRUE(waitFor([&] { return captures == 1; }));

    // Gone from the program, the shortcut no longer answers even if the desktop still sends it.
    shortcuts.clear();
    ASSERT_TRUE(waitFor([&] { return portal.closedSessions.size() == 1; }));
    portal.pressIn(portal.bindings[0].session, "capture");
    QCoreApplication::processEvents();
    EXPECT_FALSE(shortcuts.isBound("CommandOrControl+Shift+Space"));
}

TEST_F(WaylandShortcutsTest, ABoundShortcutCarriesTheKeysTheUserGaveInTheDesktopsSettings) {
    StandInPortal portal(bus.connect());
    WaylandShortcuts shortcuts(bus.connect());
    std::vector<QString> settled;
    QObject::connect(&shortcuts, &WaylandShortcuts::settled,
                     [&](const QString& accelerator) { settled.push_back(accelerator); });
    const QString capture = "CommandOrControl+Shift+Space";
    shortcuts.add(capture, {"capture", "Capture a thought"}, [] {});
    EXPECT_EQ(shortcuts.givenKeys(capture), QString());
    ASSERT_TRUE(waitFor([&] { return settled.size() == 1; }));
    EXPECT_EQ(shortcuts.givenKeys(capture), "CTRL+SHIFT+space");

    // Changed there, the shortcut settles again with the new keys; the same keys again say
    // nothing new.
    portal.giveKeys("capture", "Ctrl+Alt+K");
    ASSERT_TRUE(waitFor([&] { return settled.size() == 2; }));
    EXPECT_EQ(settled.back(), capture);
    EXPECT_TRUE(shortcuts.isBound(capture));
    EXPECT_EQ(shortcuts.givenKeys(capture), "Ctrl+Alt+K");
    portal.giveKeys("capture", "Ctrl+Alt+K");
    portal.giveKeys("capture", "");
    ASSERT_TRUE(waitFor([&] { return settled.size() >= 3; }));
    EXPECT_EQ(settled.size(), 3u);
    EXPECT_EQ(shortcuts.givenKeys(capture), QString());
}

TEST_F(WaylandShortcutsTest, RefusalsSayWhy) {
    struct Case {
        const char* name;
        bool portal;
        bool decline;
        HotkeyFailure why;
    };
    const Case cases[] = {
        {"the user declined", true, true, HotkeyFailure::Declined},
        {"no portal", false, false, HotkeyFailure::Unsupported},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<StandInPortal> portal;
        if (c.portal) {
            portal = std::make_unique<StandInPortal>(bus.connect());
            portal->decline = c.decline;
        }
        WaylandShortcuts shortcuts(bus.connect());
        bool settled = false;
        QObject::connect(&shortcuts, &WaylandShortcuts::settled, [&] { settled = true; });
        shortcuts.add("Ctrl+Shift+K", {"capture", "Capture a thought"}, [] {});
        ASSERT_TRUE(waitFor([&] { return settled; }));
        EXPECT_FALSE(shortcuts.isBound("Ctrl+Shift+K"));
        EXPECT_EQ(shortcuts.failure("Ctrl+Shift+K"), c.why);
    }
}

TEST_F(WaylandShortcutsTest, AnAcceleratorWithoutAKeyIsRefusedAtOnceAndNeverAsked) {
    StandInPortal portal(bus.connect());
    WaylandShortcuts shortcuts(bus.connect());
    shortcuts.add("Ctrl+Shift+", {"capture", "Capture a thought"}, [] {});
    EXPECT_FALSE(shortcuts.isAsked("Ctrl+Shift+"));
    EXPECT_EQ(shortcuts.failure("Ctrl+Shift+"), HotkeyFailure::UnknownKey);
    QCoreApplication::processEvents();
    EXPECT_TRUE(portal.bindings.empty());
}

TEST(PortalTrigger, WritesTheKeysInTheDesktopsNotation) {
    const std::pair<const char*, const char*> cases[] = {
        {"CommandOrControl+Shift+Space", "CTRL+SHIFT+space"},
        {"Alt+F1", "ALT+F1"},
        {"Command+K", "LOGO+k"},
        {"Ctrl+Alt+Shift+Super+P", "CTRL+ALT+SHIFT+LOGO+p"},
        {"Ctrl++", "CTRL+plus"},
        {"Hyper+P", ""},
        {"", ""},
    };
    for (const auto& [accelerator, trigger] : cases) {
        EXPECT_EQ(portalTrigger(accelerator), trigger) << accelerator;
    }
}

} // namespace
} // namespace gw
