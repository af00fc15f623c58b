#include "desktop/launch_action.h"
#include "desktop/single_instance.h"

#include "wait_for.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

namespace gw {
namespace {

TEST(LaunchAction, TheFirstKnownOptionCountsAndAnythingElseOnlyShows) {
    const std::pair<QStringList, LaunchAction> cases[] = {
        {{"gladwhirl"}, LaunchAction::Show},
        {{"gladwhirl", "--capture"}, LaunchAction::Capture},
        {{"gladwhirl", "--start-pause"}, LaunchAction::StartPause},
        {{"gladwhirl", "--verbose", "--start-pause"}, LaunchAction::StartPause},
        {{"gladwhirl", "--capture", "--start-pause"}, LaunchAction::Capture},
        {{"gladwhirl", "--Capture", "capture", "-capture"}, LaunchAction::Show},
        // The program's own name is not an argument, whatever it is called.
        {{"--capture"}, LaunchAction::Show},
    };
    for (const auto& [arguments, action] : cases) {
        EXPECT_EQ(launchActionOf(arguments), action) << arguments.join(' ').toStdString();
    }
}

TEST(LaunchAction, EveryActionCrossesTheChannelAndAnUnknownLineOnlyShows) {
    for (const LaunchAction action :
         {LaunchAction::Show, LaunchAction::Capture, LaunchAction::StartPause}) {
        EXPECT_EQ(launchActionFromLine(launchActionLine(action)), action);
    }
    EXPECT_EQ(launchActionFromLine("quit\n"), LaunchAction::Show);
    EXPECT_EQ(launchActionFromLine(""), LaunchAction::Show);
}

// A later launch hands its action to the one that runs and leaves; the one that runs hears it.
TEST(SingleInstance, ALaterLaunchHandsOverItsAction) {
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    const QString appId = QStringLiteral("app.gladwhirl.test");
    SingleInstance first(appId);
    ASSERT_TRUE(first.claimOrHandOver());
    std::vector<LaunchAction> heard;
    QObject::connect(&first, &SingleInstance::secondLaunch,
                     [&](LaunchAction action) { heard.push_back(action); });

    for (const LaunchAction action : {LaunchAction::StartPause, LaunchAction::Show}) {
        // The later launch waits for the answer, which the first gives from its event loop.
        bool runs = true;
        std::thread later([&] { runs = SingleInstance(appId).claimOrHandOver(action); });
        ASSERT_TRUE(test::waitFor([&] { return heard.size() == 1; }));
        later.join();
        EXPECT_FALSE(runs);
        EXPECT_EQ(heard.back(), action);
        heard.clear();
    }
    qunsetenv("XDG_RUNTIME_DIR");
}

} // namespace
} // namespace gw
