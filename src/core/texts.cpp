/*
 * Finds texts in a JSON tree by dotted key and fills in their placeholders. walk follows a key
 * down the tree; lookup adds the plural choice and the fallback to the key, then hands the text to
 * fillPlaceholders. Pointers and references handed out point into the catalogue, so they last only
 * as long as it does.
 */
#include "core/texts.h"

namespace gw {

namespace {

// A function-local static, so tree can return a reference that stays valid even when the key is
// absent.
const nlohmann::ordered_json& nullTree() {
    static const nlohmann::ordered_json none;
    return none;
}

// Takes one name per round: "session.lengthMin" finds "session" in the root, then "lengthMin"
// inside it. A key that goes on below a text or number gives nullptr.
const nlohmann::ordered_json* walk(const nlohmann::ordered_json& root, std::string_view key) {
    const nlohmann::ordered_json* node = &root;
    while (true) {
        const auto dot = key.find('.');
        const auto name = key.substr(0, dot);
        if (!node->is_object()) {
            return nullptr;
        }
        const auto child = node->find(name);
        if (child == node->end()) {
            return nullptr;
        }
        node = &*child;
        if (dot == std::string_view::npos) {
            return node;
        }
        key.remove_prefix(dot + 1);
    }
}

} // namespace

TextCatalogue TextCatalogue::fromJson(std::string_view json) {
    auto root = nlohmann::ordered_json::parse(json, nullptr, false);
    // Valid JSON is not enough: an array or a bare string is refused as well.
    if (root.is_discarded() || !root.is_object()) {
        throw TextCatalogueError("Invalid text catalogue: not a JSON object");
    }
    return TextCatalogue(std::move(root));
}

// A key that names a subtree or a number counts as missing, so lookup shows the key instead.
const std::string* TextCatalogue::findText(std::string_view key) const {
    const auto* node = walk(root_, key);
    return node != nullptr && node->is_string() ? node->get_ptr<const std::string*>() : nullptr;
}

bool TextCatalogue::contains(std::string_view key) const {
    return findText(key) != nullptr;
}

const nlohmann::ordered_json& TextCatalogue::tree(std::string_view key) const {
    const auto* node = walk(root_, key);
    return node != nullptr ? *node : nullTree();
}

std::string TextCatalogue::lookup(std::string_view key, const TextParams& params) const {
    const std::string* text = nullptr;
    if (const auto count = params.find("count"); count != params.end()) {
        // Compares the text of the value, so only "1" takes "_one"; 0 and -1 take "_other". If
        // that form is missing, the bare key is tried next.
        const auto ending = count->second.text() == "1" ? "_one" : "_other";
        text = findText(std::string(key) + ending);
    }
    if (text == nullptr) {
        text = findText(key);
    }
    return text != nullptr ? fillPlaceholders(*text, params) : std::string(key);
}

std::string fillPlaceholders(std::string_view text, const TextParams& params) {
    std::string out;
    out.reserve(text.size());
    while (true) {
        const auto close = text.find("}}");
        if (close == std::string_view::npos) {
            out.append(text);
            return out;
        }
        // The innermost opening, so a stray "{{" earlier in the text cannot swallow a placeholder.
        const auto open = text.substr(0, close).rfind("{{");
        if (open == std::string_view::npos) {
            // A "}}" with nothing open before it is plain text and is copied, braces included.
            out.append(text.substr(0, close + 2));
        } else {
            // The name is used untrimmed, so "{{ h }}" does not match "h". With h = 2, "{{ {{h}}
            // h" becomes "{{ 2 h".
            const auto value = params.find(text.substr(open + 2, close - open - 2));
            out.append(text.substr(0, open));
            out.append(value != params.end() ? std::string_view(value->second.text())
                                             : text.substr(open, close + 2 - open));
        }
        // Moves past the placeholder in the source; inserted values exist only in `out`, so braces
        // inside them are never scanned.
        text.remove_prefix(close + 2);
    }
}

// Parsed on the first call and kept until exit. Initialisation of a local static is thread-safe;
// if parsing throws, the next call tries again.
const TextCatalogue& englishTexts() {
    static const TextCatalogue catalogue = TextCatalogue::fromJson(embeddedEnglishCatalogue());
    return catalogue;
}

std::string t(std::string_view key, const TextParams& params) {
    return englishTexts().lookup(key, params);
}

} // namespace gw
