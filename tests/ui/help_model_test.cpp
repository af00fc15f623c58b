// The help screen's model over a real store: browsing by section, the ranked results and their
// heading, marks placed on the characters QML draws, open topics, and the user's hotkeys in the
// bodies.
#include "qt_printers.h"
#include "store_fixture.h"
#include "ui/actions/action_failures.h"
#include "ui/help/help_model.h"
#include "ui/shell/router.h"

#include <QSignalSpy>

namespace gw::test {
namespace {

// Gives each test a help model on an initialised store. The helpers read the topic list through
// its roles, as a view does, so the tests check what the screen is handed.
class HelpModelTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        store->init();
        // Built here and not as a plain member, so that it can be made after the store is ready
        // and dropped before the store is taken down. It follows the store before it is made
        // active.
        model = std::make_unique<HelpModel>(failures, [this] { return clock; });
        model->follow(store.get());
        model->setActive(true);
    }
    void TearDown() override {
        // The model goes first, while the store it follows still exists.
        model.reset();
        StoreTest::TearDown();
    }

    QVariant value(int row, HelpTopicList::Role role) const {
        auto* topics = model->topics();
        return topics->data(topics->index(row, 0), role);
    }

    // Gives one text per row, empty ones included, so positions match the rows. Booleans come out
    // as "true" and "false", which the count of the shortcuts role relies on.
    QStringList column(HelpTopicList::Role role) const {
        QStringList values;
        for (int row = 0; row < model->topics()->rowCount(); ++row)
            values << value(row, role).toString();
        return values;
    }

    // The marked parts of a text, as QML cuts them out of it.
    static QStringList marked(const QString& text, const QVariant& marks) {
        QStringList parts;
        for (const QVariant& mark : marks.toList()) {
            // QString counts UTF-16 units, as JavaScript strings in QML do. Marks counted in bytes
            // or whole code points would cut the wrong part after an emoji.
            const QVariantMap range = mark.toMap();
            parts << text.mid(range["start"].toInt(), range["length"].toInt());
        }
        return parts;
    }

    // Flattens a body, which is a list of paragraphs that each hold a list of lines, into plain
    // text so that a test can look for words in it.
    QString bodyText(int row) const {
        QStringList lines;
        for (const QVariant& paragraph : value(row, HelpTopicList::ParagraphsRole).toList())
            for (const QVariant& line : paragraph.toMap()["lines"].toList())
                lines << line.toMap()["text"].toString();
        return lines.join('\n');
    }

    ActionFailures failures;
    std::unique_ptr<HelpModel> model;
};

TEST_F(HelpModelTest, BrowsingShowsEveryTopicUnderItsSection) {
    EXPECT_FALSE(model->searching());
    EXPECT_EQ(model->resultsHeading(), QString());
    ASSERT_EQ(model->topics()->rowCount(), 33);
    QStringList headings = column(HelpTopicList::SectionHeadingRole);
    headings.removeAll(QString());
    EXPECT_EQ(headings, (QStringList{"Getting started", "Sessions and the timer",
                                     "Projects, tasks and thoughts", "Habits", "Looking back",
                                     "Settings and your data", "If something seems off"}));
    EXPECT_EQ(value(0, HelpTopicList::TopicIdRole), QStringLiteral("what"));
    EXPECT_EQ(value(0, HelpTopicList::GoToLabelRole), QStringLiteral("Go to Today"));
    const int closeDay = model->rowOf("closeDay");
    EXPECT_EQ(value(closeDay, HelpTopicList::GoToRole), QStringLiteral("/shutdown"));
    EXPECT_EQ(value(closeDay, HelpTopicList::GoToLabelRole), QStringLiteral("Go to Close the day"));
    EXPECT_EQ(value(model->rowOf("installMac"), HelpTopicList::GoToRole), QString());
    EXPECT_EQ(column(HelpTopicList::ShowsShortcutsRole).count("true"), 1);
}

TEST_F(HelpModelTest, SearchListsTheMatchesBestFirstUnderACountedHeading) {
    struct Case {
        QString query;
        QStringList ids;
        QString heading;
    };
    const std::vector<Case> cases{
        {"pausing", {"pauseSkip", "timer", "what", "habits"}, "4 topics match \"pausing\""},
        {"  sleep pause  ", {"pauseSkip", "timer"}, "2 topics match \"sleep pause\""},
        {"wobblebird", {"looks"}, "1 topic matches \"wobblebird\""},
        {"sleep zebra", {}, "Nothing matches \"sleep zebra\" yet."},
        {"?!", {}, "Nothing matches \"?!\" yet."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query.toStdString());
        model->setQuery(c.query);
        EXPECT_TRUE(model->searching());
        EXPECT_EQ(column(HelpTopicList::TopicIdRole), c.ids);
        EXPECT_EQ(model->matchCount(), c.ids.size());
        EXPECT_EQ(model->resultsHeading(), c.heading);
        EXPECT_EQ(column(HelpTopicList::SectionHeadingRole).join(QString()), QString());
    }
    model->setQuery(" ");
    EXPECT_FALSE(model->searching());
    EXPECT_EQ(model->topics()->rowCount(), 33);
}

TEST_F(HelpModelTest, MarksCountTheCharactersQmlDraws) {
    // Two queries in a row, so the marks are read after a change of query and not after a first
    // search.
    model->setQuery("pause counts");
    model->setQuery("counts");
    const int calendar = model->rowOf("calendar");
    // rowOf gives -1 for a topic that is not in the list, and the lines below need a real row.
    ASSERT_GE(calendar, 0);
    // The body's emoji takes two characters before the marked word.
    const QVariantList paragraphs = value(calendar, HelpTopicList::ParagraphsRole).toList();
    const QVariantMap line = paragraphs[0].toMap()["lines"].toList()[0].toMap();
    EXPECT_EQ(marked(line["text"].toString(), line["marks"]), QStringList{"counts"});

    model->setQuery("pause");
    const int row = model->rowOf("pauseSkip");
    EXPECT_EQ(marked(value(row, HelpTopicList::TitleRole).toString(),
                     value(row, HelpTopicList::TitleMarksRole)),
              QStringList{"Pause"});
    // Marks belong to one text each: a match in the title puts none on the summary.
    EXPECT_EQ(value(row, HelpTopicList::SummaryMarksRole).toList().size(), 0);
}

TEST_F(HelpModelTest, TypingThatKeepsTheMatchesOnlyRemarksThem) {
    model->setQuery("pause");
    QSignalSpy reset(model->topics(), &QAbstractItemModel::modelReset);
    QSignalSpy changed(model->topics(), &QAbstractItemModel::dataChanged);
    // Neither the added blank nor the capital changes which topics match, so the rows stay and
    // each call sends one dataChanged. A reset would make a view rebuild its items while the user
    // types.
    model->setQuery("pause ");
    model->setQuery("Pause");
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(changed.count(), 2);
    // This query gives a different list, so here the rows are replaced.
    model->setQuery("pauses skip");
    EXPECT_EQ(reset.count(), 1);
}

TEST_F(HelpModelTest, OpenTopicsStayOpenWhileSearching) {
    const int row = model->rowOf("export");
    QSignalSpy changed(model->topics(), &QAbstractItemModel::dataChanged);
    // Opening a topic that is already open changes nothing, so two calls give one signal.
    model->open("export");
    model->open("export");
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(value(row, HelpTopicList::IsOpenRole).toBool());

    model->setQuery("backup");
    // The row is looked up again because a search moves topics around; the open state goes with
    // the topic and not with the row.
    EXPECT_TRUE(value(model->rowOf("export"), HelpTopicList::IsOpenRole).toBool());
    model->toggle("export");
    EXPECT_FALSE(value(model->rowOf("export"), HelpTopicList::IsOpenRole).toBool());
    EXPECT_EQ(model->rowOf("unknown"), -1);
}

TEST_F(HelpModelTest, BodiesShowTheHotkeysAsTheUserSetThem) {
    store->updateSettings({{"hotkeyCapture", "Alt+Shift+J"}, {"hotkeyStartPause", "F8"}});
    const QString body = bodyText(model->rowOf("hotkeyConflict"));
    EXPECT_TRUE(body.contains("Alt+Shift+J")) << body.toStdString();
    EXPECT_TRUE(body.contains("F8")) << body.toStdString();
    // Any "{{" left in the text would be a placeholder that was not filled in.
    EXPECT_FALSE(body.contains("{{"));
}

// Where the desktop holds no global shortcut, the topics about them say so and give the
// commands to bind instead; once it holds them again, they say what they said before.
TEST_F(HelpModelTest, BodiesGiveTheCommandsWhereTheDesktopHoldsNoShortcuts) {
    const int row = model->rowOf("hotkeyConflict");
    const QString before = bodyText(row);
    platform.broadcast("shortcut-status",
                       {{"refused", {{"CommandOrControl+Shift+Space", "unsupported"}}}});
    for (const char* topic : {"hotkeyConflict", "shortcuts"}) {
        const QString body = bodyText(model->rowOf(topic));
        EXPECT_TRUE(body.contains("doesn't let apps use global shortcuts")) << topic;
        EXPECT_TRUE(body.contains("gladwhirl --capture")) << topic;
        EXPECT_TRUE(body.contains("gladwhirl --start-pause")) << topic;
    }
    // A key the desktop does not know is no reason to send the user to its settings.
    platform.broadcast("shortcut-status",
                       {{"refused", {{"CommandOrControl+Shift+Space", "unknown-key"}}}});
    EXPECT_EQ(bodyText(row), before);
}

// A desktop that keeps the stacking of windows to itself: the mini timer promises no place on top.
TEST_F(HelpModelTest, TheMiniTimerTopicSaysWhatThisDesktopAllows) {
    const int row = model->rowOf("miniTimer");
    EXPECT_TRUE(bodyText(row).contains("stays on top")) << bodyText(row).toStdString();
    platform.onTop = false;
    store->notifyChanged();
    EXPECT_FALSE(bodyText(row).contains("stays on top")) << bodyText(row).toStdString();
    EXPECT_TRUE(bodyText(row).contains("can't keep itself above other windows"));
}

// The page's platform: the topics about the global keys say they work in this tab.
TEST_F(HelpModelTest, InABrowserTabTheShortcutTopicsSpeakOfTheTab) {
    platform.platformKind = "web";
    store->notifyChanged();
    for (const char* topic : {"parking", "shortcuts", "hotkeyConflict"}) {
        const QString body = bodyText(model->rowOf(topic));
        EXPECT_TRUE(body.contains("this tab")) << topic << ": " << body.toStdString();
        EXPECT_FALSE(body.contains("from any app") || body.contains("from other apps")) << topic;
    }
    platform.platformKind = "desktop";
    store->notifyChanged();
    EXPECT_TRUE(bodyText(model->rowOf("parking")).contains("from any app"));
}

TEST_F(HelpModelTest, LocationsCarryTheSearchTextThroughTheAddress) {
    Router router;
    // The texts contain characters with a meaning of their own in an address. Unescaped, "&d="
    // would start a second parameter and "?topic=x" could be read as a topic, so the text has to
    // come back from the router unchanged.
    for (const QString& text : {QString("pause"), QString("a b+c&d=é"), QString("?topic=x")}) {
        router.replace(model->searchLocation(text));
        EXPECT_EQ(router.screen(), QStringLiteral("help"));
        EXPECT_EQ(router.query().value("q").toString(), text);
        EXPECT_FALSE(router.query().contains("topic"));
    }
    // An empty search leaves the parameter out altogether.
    EXPECT_EQ(model->searchLocation(QString()), QStringLiteral("/help"));
    router.replace(model->topicLocation("export"));
    EXPECT_EQ(router.query(), (QVariantMap{{"topic", "export"}}));
    EXPECT_EQ(model->startingTopics().size(), 5);
    EXPECT_EQ(model->startingTopics()[0].toMap()["title"],
              QStringLiteral("Start your first session"));
}

} // namespace
} // namespace gw::test
