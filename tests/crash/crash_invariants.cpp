/*
 * Judges a database file by queries alone and boils its contents down to one number. The invariant
 * check asks SQLite about the file's structure first and then runs the rule table in order,
 * stopping at the first fault. The digest walks tables and rows in a fixed order and feeds each
 * value, tagged by type, into one running hash, so equal contents give equal digests.
 */
#include "crash_invariants.h"

#include <variant>
#include <vector>

namespace gw::crash {
namespace {

struct Rule {
    const char* broken; // what it means when the query finds a row
    const char* query;
};

// Each query selects offenders, so an empty result means the rule holds. In the first, the WHERE
// clause leaves a single status, hence one group at most, and HAVING lets it through from two
// blocks on.
const Rule kRules[] = {
    {"more than one running block",
     "SELECT 1 FROM blocks WHERE status = 'active' AND deleted_at IS NULL "
     "GROUP BY status HAVING COUNT(*) > 1"},
    {"a started block without its block_started event",
     "SELECT id FROM blocks b WHERE actual_start IS NOT NULL AND NOT EXISTS (SELECT 1 FROM events "
     "e WHERE e.type = 'block_started' AND json_extract(e.payload, '$.blockId') = b.id)"},
    {"a finished block without its event",
     "SELECT id FROM blocks b WHERE actual_end IS NOT NULL AND NOT EXISTS (SELECT 1 FROM events e "
     "WHERE e.type IN ('block_completed', 'block_skipped') AND "
     "json_extract(e.payload, '$.blockId') = b.id)"},
    {"a moved thought without its parking_moved event",
     "SELECT id FROM parking_items p WHERE status = 'moved' AND NOT EXISTS (SELECT 1 FROM events "
     "e WHERE e.type = 'parking_moved' AND json_extract(e.payload, '$.itemId') = p.id)"},
    {"a moved thought without its task",
     "SELECT id FROM parking_items p WHERE status = 'moved' AND NOT EXISTS (SELECT 1 FROM tasks t "
     "WHERE trim(t.title) = trim(p.text))"},
};

// One FNV-1a step per byte; the unsigned product wraps modulo 2^64 by design. Reading the text as
// unsigned char keeps bytes above 0x7F from being sign-extended before the XOR.
void feed(std::uint64_t& hash, const std::string& text) {
    for (const unsigned char c : text) {
        hash = (hash ^ c) * 1099511628211ULL;
    }
}

} // namespace

std::optional<std::string> firstBrokenInvariant(Database& db) {
    const auto integrity = db.select("PRAGMA integrity_check");
    const auto& verdict = integrity.front().values().front();
    if (!std::holds_alternative<std::string>(verdict) || std::get<std::string>(verdict) != "ok") {
        return "integrity check: " + (std::holds_alternative<std::string>(verdict)
                                          ? std::get<std::string>(verdict)
                                          : std::string("no answer"));
    }
    for (const Rule& rule : kRules) {
        if (!db.select(rule.query).empty()) {
            return rule.broken;
        }
    }
    return std::nullopt;
}

std::uint64_t databaseDigest(Database& db) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const auto& table :
         db.select("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) {
        const std::string name = std::get<std::string>(table.at("name"));
        feed(hash, "#" + name);
        // Without an ORDER BY, SQLite promises no row order, and equal files could hash
        // differently. Sorting by rowid requires that each table has one.
        for (const auto& row : db.select("SELECT * FROM \"" + name + "\" ORDER BY rowid")) {
            for (const auto& value : row.values()) {
                std::visit(
                    [&](const auto& v) {
                        using V = std::decay_t<decltype(v)>;
                        if constexpr (std::is_same_v<V, std::nullptr_t>) {
                            // The tags keep values of different types apart: a null from the text
                            // "null", and the number 1 ("|n1") from the text "1" ("|s1").
                            feed(hash, "|null");
                        } else if constexpr (std::is_same_v<V, std::string>) {
                            feed(hash, "|s" + v);
                        } else {
                            feed(hash, "|n" + std::to_string(v));
                        }
                    },
                    value);
            }
            feed(hash, "\n");
        }
    }
    return hash;
}

} // namespace gw::crash
