/*
 * Keeps settings as rows of a key and a JSON text. Writes try an update first and insert only when
 * no row has the key.
 */
#include "storage/settings_repository.h"

#include "storage/column_reading.h"

namespace gw {

SettingsValues SettingsRepository::getAll() const {
    SettingsValues values;
    for (const auto& row :
         ctx_.db->select("SELECT key, value FROM settings WHERE deleted_at IS NULL")) {
        values[readText(row.at("key"))] = readJson(row.at("value"), nullptr);
    }
    return values;
}

void SettingsRepository::set(const std::string& key, const nlohmann::json& value) const {
    const auto now = ctx_.now();
    // Made before the transaction opens, so a failure here touches no row.
    const std::string text = settingsValueText(value);
    ctx_.db->transaction([&] {
        // The match ignores `deleted_at`, so a deleted row is reused instead of a second one being
        // inserted for its key.
        const auto changed = ctx_.db->execute(
            "UPDATE settings SET value = ?, updated_at = ?, deleted_at = NULL WHERE key = ?",
            {text, now, key});
        if (changed == 0) {
            ctx_.db->execute("INSERT INTO settings (id, created_at, updated_at, deleted_at, key, "
                             "value) VALUES (?, ?, ?, NULL, ?, ?)",
                             {ctx_.makeId(), now, now, key, text});
        }
    });
}

void SettingsRepository::setMany(const SettingsValues& values) const {
    ctx_.db->transaction([&] {
        // `set` opens a transaction of its own, so `transaction` has to accept being nested.
        for (const auto& [key, value] : values) {
            set(key, value);
        }
    });
}

} // namespace gw
