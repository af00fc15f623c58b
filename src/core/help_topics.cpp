#include "core/help_topics.h"

#include "core/texts.h"

#include <algorithm>
#include <array>

namespace gw {
namespace {

constexpr std::array<HelpTopicInfo, 33> kTopics{{
    {"what", "start", "/", "nav.today"},
    {"firstSession", "start", "/", "nav.today"},
    {"privacy", "start", "/settings", "nav.settings"},
    {"installMac", "start", "", ""},
    {"installWindows", "start", "", ""},
    {"browser", "start", "", ""},
    {"sessionLength", "sessions", "/plan", "nav.plan"},
    {"plan", "sessions", "/plan", "nav.plan"},
    {"rotation", "sessions", "/plan", "nav.plan"},
    {"timer", "sessions", "/focus", "nav.focus"},
    {"pauseSkip", "sessions", "/focus", "nav.focus"},
    {"starter", "sessions", "/", "nav.today"},
    {"breadcrumb", "sessions", "/projects", "nav.projects"},
    {"miniTimer", "sessions", "/settings", "nav.settings"},
    {"focusSound", "sessions", "/settings", "nav.settings"},
    {"welcomeBack", "sessions", "", ""},
    {"projects", "organise", "/projects", "nav.projects"},
    {"tasks", "organise", "/tasks", "nav.tasks"},
    {"quickTasks", "organise", "/tasks", "nav.tasks"},
    {"parking", "organise", "/parking", "nav.parking"},
    {"habits", "habits", "/habits", "nav.habits"},
    {"tiny", "habits", "/habits", "nav.habits"},
    {"suggestedHabits", "habits", "/habits", "nav.habits"},
    {"wins", "review", "/summary", "nav.summary"},
    {"calendar", "review", "/calendar", "nav.calendar"},
    {"closeDay", "review", "/shutdown", "shutdown.title"},
    {"shortcuts", "settings", "", ""},
    {"settingsTimer", "settings", "/settings", "nav.settings"},
    {"looks", "settings", "/settings", "nav.settings"},
    {"export", "settings", "/settings", "nav.settings"},
    {"notifications", "trouble", "/settings", "nav.settings"},
    {"hotkeyConflict", "trouble", "/settings", "nav.settings"},
    {"tour", "trouble", "/settings", "nav.settings"},
}};

constexpr std::array<std::string_view, 7> kSections{"start",  "sessions", "organise", "habits",
                                                    "review", "settings", "trouble"};

std::vector<std::string> lines(std::string_view text) {
    std::vector<std::string> found;
    std::size_t start = 0;
    // With <= the text after a final newline counts as a line too: "a\n" gives "a" and "", and an
    // empty text gives one empty line.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        found.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return found;
}

HelpParagraph paragraph(std::string_view text) {
    std::vector<std::string> bulletLines = lines(text);
    const bool bullets =
        std::all_of(bulletLines.begin(), bulletLines.end(),
                    [](const std::string& line) { return line.starts_with("- "); });
    // One line without the marker, even an empty last one, makes the whole paragraph plain text
    // with its newlines kept.
    if (!bullets)
        return {false, {std::string(text)}};
    for (std::string& line : bulletLines)
        line.erase(0, 2);
    return {true, std::move(bulletLines)};
}

// A cleared global shortcut registers nothing, so a body must not tell the user to press it: a
// topic that names the shortcuts has a body for when none of them is set ("bodyNoHotkey") and,
// naming two, one for when only one is ("bodyOneHotkey", with that one as {{keys}}).
std::string topicBody(const TextCatalogue& texts, const std::string& key,
                      std::string_view captureKeys, std::string_view startPauseKeys) {
    const std::string body = texts.lookup(key + "body");
    const bool namesCapture = body.find("{{capture}}") != std::string::npos;
    const bool namesStartPause = body.find("{{startPause}}") != std::string::npos;
    const int named = int{namesCapture} + int{namesStartPause};
    const int unset =
        int{namesCapture && captureKeys.empty()} + int{namesStartPause && startPauseKeys.empty()};
    if (unset == 0)
        return texts.lookup(key + "body",
                            {{"capture", captureKeys}, {"startPause", startPauseKeys}});
    if (unset == named)
        return texts.lookup(key + "bodyNoHotkey");
    return texts.lookup(key + "bodyOneHotkey",
                        {{"keys", captureKeys.empty() ? startPauseKeys : captureKeys}});
}

} // namespace

std::span<const HelpTopicInfo> helpTopics() {
    return kTopics;
}

const HelpTopicInfo* findHelpTopic(std::string_view id) {
    const auto found = std::find_if(kTopics.begin(), kTopics.end(),
                                    [&](const HelpTopicInfo& topic) { return topic.id == id; });
    return found == kTopics.end() ? nullptr : &*found;
}

std::span<const std::string_view> helpSections() {
    return kSections;
}

std::vector<HelpTopicText> helpTopicTexts(const TextCatalogue& texts, std::string_view captureKeys,
                                          std::string_view startPauseKeys, DesktopAllows allows) {
    // The body for what this desktop does not allow, where the topic has one.
    const std::pair<bool, const char*> variants[] = {{!allows.globalShortcuts, "bodyUnsupported"},
                                                     {!allows.windowsOnTop, "bodyNotOnTop"}};
    std::vector<HelpTopicText> topics;
    for (const HelpTopicInfo& topic : kTopics) {
        const std::string key = "help.topics." + std::string(topic.id) + ".";
        std::string body;
        for (const auto& [applies, variant] : variants) {
            if (applies && body.empty() && texts.contains(key + variant))
                body = texts.lookup(key + variant);
        }
        const bool pageWorded = !allows.keysFromOtherApps && texts.contains(key + "page.body");
        if (body.empty())
            body = topicBody(texts, pageWorded ? key + "page." : key, captureKeys, startPauseKeys);
        topics.push_back({std::string(topic.id), texts.lookup(key + "title"),
                          texts.lookup(key + "summary"), texts.lookup(key + "keywords"),
                          std::move(body)});
    }
    return topics;
}

std::vector<HelpParagraph> helpParagraphs(std::string_view body) {
    std::vector<HelpParagraph> paragraphs;
    std::size_t start = 0;
    while (start < body.size()) {
        std::size_t end = body.find("\n\n", start);
        if (end == std::string_view::npos)
            end = body.size();
        const std::string_view text = body.substr(start, end - start);
        // Empty only when the body opens with a blank line.
        if (!text.empty())
            paragraphs.push_back(paragraph(text));
        // Skips the whole run of newlines, so "a\n\n\nb" gives two paragraphs, "a" and "b",
        // without an empty one between.
        start = body.find_first_not_of('\n', end);
        if (start == std::string_view::npos)
            break;
    }
    return paragraphs;
}

} // namespace gw
