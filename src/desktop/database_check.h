#pragma once

#include <QObject>

#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace gw {

// Reads the database file for damage on a thread of its own, so the window keeps drawing
// meanwhile: a full read of a file holding years of data takes longer than a frame.
class DatabaseCheck : public QObject {
    Q_OBJECT
public:
    // The problems found in the file, a line each, empty when it is sound; throws when the file
    // cannot be read as a database at all.
    using Inspect = std::function<std::vector<std::string>(const std::string& path)>;

    struct Outcome {
        std::vector<std::string> damage;
        // Why the file could not be read, when it could not.
        std::string error;
        // Schema versions recorded in the file that this build does not know: a newer build
        // wrote it, and nothing here may open it for writing.
        std::vector<std::int64_t> newerVersions;
    };

    // SQLite's quick check, naming the first few problems. A missing file is sound: it is
    // created empty.
    static std::vector<std::string> quickCheckOf(const std::string& path);

    explicit DatabaseCheck(Inspect inspect = &DatabaseCheck::quickCheckOf,
                           QObject* parent = nullptr);
    // Waits for a check under way.
    ~DatabaseCheck() override;

    // Starts checking the file at `path` and returns at once; `finished` follows on this
    // object's thread.
    void start(const std::string& path);
    bool done() const { return done_; }
    // Valid once done.
    const Outcome& outcome() const { return outcome_; }

Q_SIGNALS:
    void finished();

private:
    Inspect inspect_;
    std::thread worker_;
    int runs_ = 0;
    bool done_ = false;
    Outcome outcome_;
};

} // namespace gw
