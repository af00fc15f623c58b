#pragma once

// The text catalogue: every sentence the user reads, looked up by dotted key.

#include <concepts>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace gw {

// The interface language; screens also format dates for it.
inline constexpr std::string_view TEXT_LANGUAGE = "en";

// A placeholder value. Callers pass counts and minutes as numbers, titles as texts.
class TextValue {
public:
    TextValue(std::string text) : text_(std::move(text)) {}
    TextValue(const char* text) : text_(text) {}
    TextValue(std::string_view text) : text_(text) {}
    template <std::integral N>
    requires(!std::same_as<N, bool>) TextValue(N number) : text_(std::to_string(number)) {}

    const std::string& text() const { return text_; }

private:
    std::string text_;
};

using TextParams = std::map<std::string, TextValue, std::less<>>;

class TextCatalogueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TextCatalogue {
public:
    // Throws TextCatalogueError unless the text is a JSON object.
    static TextCatalogue fromJson(std::string_view json);

    // The text of the key with its placeholders filled. With a `count` parameter the
    // `_one`/`_other` form is chosen first. A missing key comes back as the key itself.
    std::string lookup(std::string_view key, const TextParams& params = {}) const;

    // Whether the exact key (plural ending included) names a text.
    bool contains(std::string_view key) const;

    // The subtree under a key (null when absent), in the file's order; the help topics are read
    // this way.
    const nlohmann::ordered_json& tree(std::string_view key) const;

private:
    explicit TextCatalogue(nlohmann::ordered_json root) : root_(std::move(root)) {}
    const std::string* findText(std::string_view key) const;

    nlohmann::ordered_json root_;
};

// Replaces each {{name}} that has a value; unknown placeholders stay as written. Values are
// inserted as they are and never expanded again.
std::string fillPlaceholders(std::string_view text, const TextParams& params);

// The catalogue compiled into the program (resources/texts/en.json).
std::string_view embeddedEnglishCatalogue();
const TextCatalogue& englishTexts();

// Lookup in the compiled-in catalogue.
std::string t(std::string_view key, const TextParams& params = {});

} // namespace gw
