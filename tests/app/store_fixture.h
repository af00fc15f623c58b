#pragma once

// A store over a real migrated database in a temporary file, with a clock the test moves and the
// recording platform. Times are UTC so that date keys are predictable.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/app_store.h"
#include "app/audio_output.h"
#include "app/sound_player.h"
#include "core/dates.h"
#include "recording_platform.h"
#include "storage/migrations.h"
#include "time_zone.h"

namespace gw::test {

// Counts the chimes that reach the device.
class CountingAudioOutput : public AudioOutput {
public:
    // Only playOnce raises this; loops are not counted.
    int played = 0;
    bool available() const override { return true; }
    int sampleRate() const override { return 4000; }
    void playOnce(const SharedBuffer&, double) override { ++played; }
    LoopId startLoop(const SharedBuffer&, double, double) override { return 1; }
    void glideLoop(LoopId, double, double) override {}
    void stopLoop(LoopId, double, double) override {}
};

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        gw::testing::setTimeZone("UTC");
        char name[] = "/tmp/gw-store-XXXXXX";
        const int fd = mkstemp(name);
        ASSERT_GE(fd, 0);
        close(fd);
        path = name;
        clock = at("2024-03-04", "09:00");
        openDatabase();
        applyMigrations(*db);
        newStore();
    }

    void TearDown() override {
        // The store points into repos, and repos was built on db, so they go in this order, before
        // the files are removed.
        store.reset();
        repos.reset();
        db.reset();
        for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
            std::filesystem::remove(path + suffix);
        }
    }

    void openDatabase() {
        // Goes first because it was built on the old database. A store made earlier still points
        // to the old repositories, so newStore has to follow.
        repos.reset();
        db = std::make_unique<Database>(path);
        repos = std::make_unique<Repositories>(
            *db, [this] { return clock; }, [this] { return "id-" + std::to_string(++idCount); });
    }

    // A fresh store over the same database, as after a restart; not yet initialised.
    void newStore() {
        store = std::make_unique<AppStore>(Services{repos.get(), &platform, &player},
                                           [this] { return clock; });
    }

    static std::int64_t at(const std::string& date, const std::string& time) {
        return atClockTime(date, time);
    }
    void advance(std::int64_t minutes) { clock += minutes * MINUTE_MS; }

    const AppState& state() const { return store->state(); }

    std::vector<EventRecord> events() const { return repos->events.listAll(); }
    std::vector<std::string> eventTypes() const {
        std::vector<std::string> types;
        for (const auto& event : events()) {
            types.push_back(event.type);
        }
        return types;
    }
    // The types of the events appended since `from` events existed.
    std::vector<std::string> eventTypesFrom(std::size_t from) const {
        // The cap gives an empty list, not an iterator past the end, if from exceeds the count.
        auto types = eventTypes();
        return {types.begin() + static_cast<std::ptrdiff_t>(std::min(from, types.size())),
                types.end()};
    }
    // Needs at least one event; back() on an empty list is undefined.
    EventRecord lastEvent() const { return events().back(); }

    // Every row of every table, for checking that a failed action changed nothing.
    std::string dump() const {
        std::string out;
        // A new table must be added here by hand, or changes to it go unseen. Sorting by id keeps
        // two dumps comparable; a row is the table name and its values joined by bars, with NULL
        // spelled out.
        for (const char* table : {"projects", "tasks", "habits", "habit_logs", "day_plans",
                                  "blocks", "parking_items", "events", "settings"}) {
            for (const auto& row :
                 db->select(std::string("SELECT * FROM ") + table + " ORDER BY id")) {
                out += table;
                for (const auto& value : row.values()) {
                    out += '|';
                    std::visit(
                        [&](const auto& v) {
                            using V = std::decay_t<decltype(v)>;
                            if constexpr (std::is_same_v<V, std::nullptr_t>) {
                                out += "NULL";
                            } else if constexpr (std::is_same_v<V, std::string>) {
                                out += v;
                            } else {
                                out += std::to_string(v);
                            }
                        },
                        value);
                }
                out += '\n';
            }
        }
        return out;
    }

    Block storedBlock(const std::string& id) const { return *repos->blocks.get(id); }

    static NewTask task(const std::string& title, const std::string& urgency = "soon",
                        const std::string& size = "quick") {
        NewTask input;
        input.title = title;
        input.urgency = urgency;
        input.size = size;
        return input;
    }

    Project addProject(const std::string& name) {
        return repos->projects.create(NewProject{name, "#FF6B61", "🎯", "", 1});
    }
    // Bypasses the store and its checks, so a bad fixedTime can be stored; the store sees the
    // habit after its next init or reload.
    Habit addHabit(const std::string& name, std::int64_t minutes,
                   std::optional<std::string> fixedTime = std::nullopt) {
        NewHabit habit;
        habit.name = name;
        habit.defaultMinutes = minutes;
        if (fixedTime) {
            habit.type = "fixed";
            habit.fixedTime = fixedTime;
        }
        return repos->habits.create(habit);
    }

    std::string path;
    std::int64_t clock = 0;
    int idCount = 0;
    std::unique_ptr<Database> db;
    std::unique_ptr<Repositories> repos;
    RecordingPlatform platform;
    CountingAudioOutput audio;
    // Built from audio, so it has to be declared after it: members are initialised in this order.
    SoundPlayer player{audio};
    std::unique_ptr<AppStore> store;
};

} // namespace gw::test
