#include "storage/migrations.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace gw {

namespace {

// Opening columns of the record tables; deleted_at stays NULL while a row is live. The text is
// joined to the literals around it, so the next literal has to start with a comma. Versions 1 and
// 2 both use it, so a change here would alter only databases created afterwards.
#define GW_COMMON_COLUMNS                                                                          \
    "id TEXT PRIMARY KEY NOT NULL, created_at INTEGER NOT NULL, updated_at INTEGER NOT NULL, "     \
    "deleted_at INTEGER"

// The unique indexes on day_plans and habit_logs cover only rows whose deleted_at is NULL, so a
// date can be used again after its row is deleted. The index on settings(key) has no such
// condition: a deleted row still occupies its key. The CHECK lists fix the allowed words for
// columns such as status and kind, so a new word needs a migration as well as code.
Migration initialSchema() {
    return {1,
            "initial_schema",
            {
                "CREATE TABLE projects (" GW_COMMON_COLUMNS ", name TEXT NOT NULL, "
                "colour TEXT NOT NULL, icon TEXT NOT NULL DEFAULT '', "
                "next_step TEXT NOT NULL DEFAULT '', "
                "status TEXT NOT NULL DEFAULT 'active' CHECK (status IN ('active','archived')), "
                "rotation_weight REAL NOT NULL DEFAULT 1, sort_order INTEGER NOT NULL DEFAULT 0)",

                "CREATE TABLE tasks (" GW_COMMON_COLUMNS ", "
                "project_id TEXT NOT NULL REFERENCES projects(id), title TEXT NOT NULL, "
                "done INTEGER NOT NULL DEFAULT 0, sort_order INTEGER NOT NULL DEFAULT 0)",

                "CREATE INDEX idx_tasks_project ON tasks(project_id)",

                "CREATE TABLE habits (" GW_COMMON_COLUMNS ", name TEXT NOT NULL, "
                "anchor TEXT NOT NULL DEFAULT '', full_version TEXT NOT NULL DEFAULT '', "
                "tiny_version TEXT NOT NULL DEFAULT '', "
                "type TEXT NOT NULL CHECK (type IN ('fixed','floating')), fixed_time TEXT, "
                "default_minutes INTEGER NOT NULL, category TEXT NOT NULL DEFAULT 'other', "
                "icon TEXT NOT NULL DEFAULT '', active INTEGER NOT NULL DEFAULT 1)",

                "CREATE TABLE day_plans (" GW_COMMON_COLUMNS ", date TEXT NOT NULL, "
                "energy_level TEXT NOT NULL CHECK (energy_level IN ('low','medium','high')), "
                "focus_project_ids TEXT NOT NULL DEFAULT '[]', "
                "reflection TEXT NOT NULL DEFAULT '')",

                "CREATE UNIQUE INDEX idx_day_plans_date ON day_plans(date) "
                "WHERE deleted_at IS NULL",

                "CREATE TABLE blocks (" GW_COMMON_COLUMNS ", "
                "day_plan_id TEXT NOT NULL REFERENCES day_plans(id), "
                "kind TEXT NOT NULL CHECK (kind IN ('work','habit','break')), project_id TEXT, "
                "habit_id TEXT, label TEXT NOT NULL DEFAULT '', "
                "anchored INTEGER NOT NULL DEFAULT 0, planned_start INTEGER NOT NULL, "
                "planned_minutes INTEGER NOT NULL, sort_order INTEGER NOT NULL DEFAULT 0, "
                "actual_start INTEGER, actual_end INTEGER, actual_minutes INTEGER, "
                "status TEXT NOT NULL DEFAULT 'planned' "
                "CHECK (status IN ('planned','active','done','skipped')), timer TEXT)",

                "CREATE INDEX idx_blocks_plan ON blocks(day_plan_id)",

                "CREATE TABLE habit_logs (" GW_COMMON_COLUMNS ", "
                "habit_id TEXT NOT NULL REFERENCES habits(id), date TEXT NOT NULL, "
                "result TEXT NOT NULL CHECK (result IN ('full','tiny','skipped')))",

                "CREATE UNIQUE INDEX idx_habit_logs_day ON habit_logs(habit_id, date) "
                "WHERE deleted_at IS NULL",

                "CREATE TABLE parking_items (" GW_COMMON_COLUMNS ", text TEXT NOT NULL, "
                "project_id TEXT, status TEXT NOT NULL DEFAULT 'open' "
                "CHECK (status IN ('open','moved','dismissed')))",

                "CREATE TABLE events (" GW_COMMON_COLUMNS ", type TEXT NOT NULL, "
                "payload TEXT NOT NULL DEFAULT '{}', timestamp INTEGER NOT NULL)",

                "CREATE INDEX idx_events_time ON events(timestamp)",

                "CREATE TABLE settings (" GW_COMMON_COLUMNS ", key TEXT NOT NULL, "
                "value TEXT NOT NULL)",

                "CREATE UNIQUE INDEX idx_settings_key ON settings(key)",
            }};
}

// The order matters: rows are copied before the old table is dropped, and the rename waits until
// the name tasks is free. Dropping the table drops its index too, hence the second CREATE INDEX
// with the same name. Copied rows take the defaults of the new columns, urgency soon and size
// quick, and done_at is NULL even where done is 1. The new project_id has no REFERENCES clause.
// Rows already in blocks and day_plans get NULL in the added columns.
Migration sessionsAndOneOffTasks() {
    return {2,
            "sessions_and_one_off_tasks",
            {
                // SQLite cannot drop NOT NULL from a column, so tasks is rebuilt to let
                // project_id be NULL for one-off tasks.
                "CREATE TABLE tasks_v2 (" GW_COMMON_COLUMNS ", project_id TEXT, "
                "title TEXT NOT NULL, done INTEGER NOT NULL DEFAULT 0, done_at INTEGER, "
                "urgency TEXT NOT NULL DEFAULT 'soon' CHECK (urgency IN ('today','soon','later')), "
                "due_date TEXT, "
                "size TEXT NOT NULL DEFAULT 'quick' CHECK (size IN ('quick','block')), "
                "sort_order INTEGER NOT NULL DEFAULT 0)",

                "INSERT INTO tasks_v2 (id, created_at, updated_at, deleted_at, project_id, title, "
                "done, sort_order) SELECT id, created_at, updated_at, deleted_at, project_id, "
                "title, done, sort_order FROM tasks",

                "DROP TABLE tasks",

                "ALTER TABLE tasks_v2 RENAME TO tasks",

                "CREATE INDEX idx_tasks_project ON tasks(project_id)",

                "ALTER TABLE blocks ADD COLUMN task_id TEXT",

                "ALTER TABLE day_plans ADD COLUMN session_started_at INTEGER",

                "ALTER TABLE day_plans ADD COLUMN session_minutes INTEGER",
            }};
}

// Years of history made two everyday reads scan whole tables: habit logs by date (the month on
// Today, each day of the history export) and the one running block at start-up.
Migration historyIndexes() {
    // The older idx_habit_logs_day starts with habit_id, so it does not serve a range over dates
    // alone. The date index covers live rows only, and a query must also ask for deleted_at IS
    // NULL to use it, as listRange does.
    return {3,
            "history_indexes",
            {
                "CREATE INDEX idx_habit_logs_date ON habit_logs(date) WHERE deleted_at IS NULL",
                "CREATE INDEX idx_blocks_status ON blocks(status)",
            }};
}

#undef GW_COMMON_COLUMNS

} // namespace

// Built on the first call and kept until the program ends, so the reference stays valid for
// callers.
const std::vector<Migration>& builtInMigrations() {
    static const std::vector<Migration> migrations{initialSchema(), sessionsAndOneOffTasks(),
                                                   historyIndexes()};
    return migrations;
}

std::vector<std::int64_t> unknownSchemaVersions(const std::vector<std::int64_t>& recorded,
                                                const std::vector<Migration>& migrations) {
    std::vector<std::int64_t> unknown;
    for (const std::int64_t version : recorded) {
        const bool known =
            std::any_of(migrations.begin(), migrations.end(),
                        [version](const Migration& m) { return m.version == version; });
        if (!known) {
            unknown.push_back(version);
        }
    }
    return unknown;
}

std::vector<int> applyMigrations(Database& db, const std::vector<Migration>& migrations,
                                 const Clock& now) {
    db.execute("CREATE TABLE IF NOT EXISTS schema_migrations (version INTEGER PRIMARY KEY NOT "
               "NULL, name TEXT NOT NULL, applied_at INTEGER NOT NULL)");
    std::set<std::int64_t> done;
    for (const auto& row : db.select("SELECT version FROM schema_migrations")) {
        done.insert(std::get<std::int64_t>(row.at("version")));
    }
    const auto unknown = unknownSchemaVersions({done.begin(), done.end()}, migrations);
    if (!unknown.empty()) {
        throw std::runtime_error("The database was written by a newer version (schema version " +
                                 std::to_string(unknown.back()) + ")");
    }
    std::vector<const Migration*> ordered;
    for (const auto& migration : migrations) {
        ordered.push_back(&migration);
    }
    std::stable_sort(ordered.begin(), ordered.end(), [](const Migration* a, const Migration* b) {
        return a->version < b->version;
    });

    std::vector<int> applied;
    for (const Migration* migration : ordered) {
        if (done.contains(migration->version)) {
            continue;
        }
        db.transaction([&] {
            for (const auto& statement : migration->statements) {
                db.execute(statement);
            }
            db.execute("INSERT INTO schema_migrations (version, name, applied_at) VALUES (?, ?, ?)",
                       {std::int64_t{migration->version}, migration->name, now()});
        });
        done.insert(migration->version);
        applied.push_back(migration->version);
    }
    return applied;
}

} // namespace gw
