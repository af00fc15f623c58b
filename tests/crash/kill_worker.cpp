// The child of the kill test. `run` drives the store through a seeded mix of actions on a real
// database file and writes "ack N" after the N-th action returned, so the parent knows what was
// committed when it kills the process. Clock and ids are deterministic: the same seed always
// writes the same rows, so a second `run` rebuilds what the file must hold. `check` opens a file
// left behind by a kill the way the application does and prints its digest.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <random>
#include <string>

#include "app/app_store.h"
#include "core/block_rules.h"
#include "core/dates.h"
#include "crash_invariants.h"
#include "storage/migrations.h"

namespace gw::crash {
namespace {

// Runs the store on one database with its own clock, id counter and random numbers. Every choice
// goes through pick, so the order of the draws is what a seed stands for: adding or removing one
// draw changes all the actions after it.
class Worker {
public:
    Worker(const std::string& path, std::uint32_t seed)
        : db_(path), random_(seed), clock_(atClockTime("2026-03-02", "08:30")),
          repos_(
              db_, [this] { return clock_; }, [this] { return "id-" + std::to_string(++ids_); }),
          store_(Services{&repos_, nullptr, nullptr}, [this] { return clock_; }) {
        // Migrations come before init so that the store finds its tables in place. They get the
        // worker's clock too, which keeps the wall clock out of whatever times they record.
        applyMigrations(db_, builtInMigrations(), [this] { return clock_; });
        store_.init();
    }

    // The projects and habits every run starts from: the "ready" state, action 0.
    void setUp() {
        // Nothing in this method draws from random_, so the starting rows are the same for every
        // seed.
        store_.createProject(NewProject{"Thesis", "#FF6B61", "📚", "", 1});
        store_.createProject(NewProject{"Garden", "#6BCB77", "🌱", "", 1});
        HabitFields walk;
        walk.name = "Walk";
        store_.createHabit(walk);
        HabitFields stretch;
        stretch.name = "Stretch";
        stretch.defaultMinutes = 5;
        store_.createHabit(stretch);
    }

    void act() {
        // Time moves on by 0 to 5 minutes before each action, even one that is then refused, so
        // the clock never depends on whether the store accepted it.
        clock_ += pick(6) * MINUTE_MS;
        try {
            runOne(pick(20));
        } catch (const std::exception&) {
            // A refused action changes nothing; the mix goes on.
        }
    }

    std::uint64_t digest() { return databaseDigest(db_); }

private:
    // Returns 0 to below - 1, so below must be positive: a raw value of 17 with below 5 gives 2.
    // The plain remainder is used because the standard fixes the output of mt19937 but leaves the
    // algorithm of uniform_int_distribution to each library.
    std::int64_t pick(std::int64_t below) {
        return static_cast<std::int64_t>(random_() % static_cast<std::uint32_t>(below));
    }
    // An empty list costs no draw and yields "missing", which matches none of the "id-N" ids made
    // here, so the store also gets requests for things that do not exist.
    template <class List> std::string anyId(const List& list) {
        return list.empty() ? std::string("missing")
                            : list[static_cast<std::size_t>(pick(std::ssize(list)))].id;
    }
    std::string anyBlock() { return anyId(store_.state().blocks); }
    // Tasks are read from the repository and not from the store's loaded state, so the choice
    // covers whatever listAll returns.
    std::string anyTask() { return anyId(repos_.tasks.listAll()); }

    void runOne(std::int64_t which) {
        const AppState& s = store_.state();
        switch (which) {
        case 0:
            // Sessions of 60, 90, 120 or 150 minutes; the second argument is true about one time
            // in four.
            store_.startSession(60 + 30 * pick(4), pick(4) == 0);
            break;
        case 1:
            store_.startBlock();
            break;
        case 2:
            // Skipped about one time in three; the two optional texts are each present about half
            // the time, independently of one another.
            store_.finishActive(pick(3) == 0 ? "skipped" : "completed",
                                pick(2) == 0 ? std::optional<std::string>("next: tidy up")
                                             : std::nullopt,
                                pick(2) == 0 ? std::optional<std::string>("tiny") : std::nullopt);
            break;
        case 3:
            store_.togglePause();
            break;
        case 4:
            clock_ += 40 * MINUTE_MS; // past most bells, so extending is allowed
            store_.extend();
            break;
        case 5:
            store_.createTask(task());
            break;
        case 6:
            store_.setTaskDone(anyTask(), pick(3) != 0);
            break;
        case 7:
            store_.letGoTask(anyTask());
            break;
        case 8:
            // Two separate draws, so a task can be asked to move relative to itself.
            store_.moveTask(anyTask(), anyTask());
            break;
        case 9:
            store_.doTaskNext(anyTask());
            break;
        case 10:
            store_.logHabit(anyId(s.habits), pick(2) == 0 ? "full" : "tiny");
            break;
        case 11:
            store_.clearHabit(anyId(s.habits));
            break;
        case 12:
            store_.capture("thought " + std::to_string(pick(1000)));
            break;
        case 13:
            moveThought();
            break;
        case 14:
            editPlan();
            break;
        case 15:
            store_.closeDay(anyId(s.projects), "first step " + std::to_string(pick(9)));
            break;
        case 16:
            store_.saveBreadcrumb(anyId(s.projects), "left off at " + std::to_string(pick(99)));
            break;
        case 17:
            store_.updateSettings({{"breakMinutes", 3 + pick(5)}});
            break;
        case 18:
            store_.skipPlanned(anyBlock());
            break;
        // act passes 0 to 19 and the cases name 0 to 18, so the day changes about once in twenty
        // actions.
        default:
            clock_ += DAY_MS; // a new day: the next start loads it
            store_.loadDay();
            break;
        }
    }

    NewTask task() {
        NewTask input;
        input.title = "task " + std::to_string(pick(1000));
        input.urgency = pick(2) == 0 ? "today" : "soon";
        input.size = pick(2) == 0 ? "quick" : "big";
        return input;
    }

    void moveThought() {
        // A local copy of the list, so item stays valid while the store changes the rows behind
        // it.
        const auto open = repos_.parking.list("open");
        if (open.empty()) {
            return;
        }
        const ParkingItem& item = open[static_cast<std::size_t>(pick(std::ssize(open)))];
        switch (pick(3)) {
        case 0:
            // The thought's text is passed on unchanged here and in the project case.
            // firstBrokenInvariant pairs a moved thought with its task by comparing the trimmed
            // text and title, so rewording it here would look like a lost task.
            store_.moveParkingToTasks(item.id, item.text);
            break;
        case 1:
            store_.moveParkingToProject(item.id, anyId(store_.state().projects), item.text);
            break;
        default:
            store_.dismissParking(item.id);
            break;
        }
    }

    void editPlan() {
        switch (pick(4)) {
        case 0: {
            NewBlock block;
            // 20 to 40 minutes in steps of five.
            block.minutes = 20 + 5 * pick(5);
            store_.addBlock(block);
            break;
        }
        case 1:
            store_.moveBlock(anyBlock(), pick(2) == 0 ? -1 : 1);
            break;
        case 2:
            store_.removeBlock(anyBlock());
            break;
        default:
            store_.setBlockProject(anyBlock(), std::nullopt);
            break;
        }
    }

    // The order of these members matters: they are built from top to bottom and destroyed in
    // reverse. repos_ uses db_, store_ uses repos_, and the callbacks given to both read clock_
    // and ids_, so these have to exist first and go last.
    Database db_;
    std::mt19937 random_;
    std::int64_t clock_;
    int ids_ = 0;
    Repositories repos_;
    AppStore store_;
};

void say(const std::string& line) {
    // Flushed line by line, because output to a pipe is normally buffered in full and a kill would
    // take finished acknowledgements with it.
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

// run <db> <seed> <actions> [<digests from>]
int run(const std::string& path, std::uint32_t seed, long actions, long digestsFrom) {
    Worker worker(path, seed);
    worker.setUp();
    const auto acknowledge = [&](long n) {
        say(n >= digestsFrom ? "ack " + std::to_string(n) + " " + std::to_string(worker.digest())
                             : "ack " + std::to_string(n));
    };
    acknowledge(0);
    for (long n = 1; n <= actions; ++n) {
        worker.act();
        acknowledge(n);
    }
    return 0;
}

// check <db>: what the file holds, then the application's own start on it.
int check(const std::string& path) {
    // Taken before the application's start, which may itself write to the file, and printed only
    // after that start has succeeded. A digest line therefore tells the parent that the rules held
    // and the store came up.
    std::string digestLine;
    {
        // The braces close this connection before the second one opens, so the start below begins
        // from a file nobody else holds open here.
        Database db(path);
        if (const auto fault = firstBrokenInvariant(db)) {
            say("broken " + *fault);
            return 1;
        }
        digestLine = "digest " + std::to_string(databaseDigest(db));
    }
    Database db(path);
    Repositories repos(db);
    applyMigrations(db);
    AppStore store(Services{&repos, nullptr, nullptr});
    store.init();
    say(digestLine);
    return 0;
}

} // namespace
} // namespace gw::crash

// Exits with 0 on success, 1 for a broken rule or an exception, and 2 for wrong arguments. Broken
// rules and errors go to stdout, where the acknowledgements go as well.
int main(int argc, char** argv) {
    // Has to happen before any clock time is converted, so that the worker's 08:30 start is the
    // same instant on every machine.
    setenv("TZ", "UTC", 1);
    tzset();
    // Both modes need a path; without one the mode stays empty and control falls through to the
    // usage text.
    const std::string mode = argc > 2 ? argv[1] : "";
    try {
        if (mode == "run" && argc >= 5) {
            // Without a fourth argument the digest threshold is 2^40, far beyond any practical
            // number of actions, so the acknowledgements stay plain.
            return gw::crash::run(argv[2], static_cast<std::uint32_t>(std::stoul(argv[3])),
                                  std::stol(argv[4]), argc > 5 ? std::stol(argv[5]) : 1L << 40);
        }
        if (mode == "check") {
            return gw::crash::check(argv[2]);
        }
    } catch (const std::exception& error) {
        std::fprintf(stdout, "error %s\n", error.what());
        return 1;
    }
    std::fputs("usage: kill_worker run <db> <seed> <actions> [<digests from>] | check <db>\n",
               stderr);
    return 2;
}
