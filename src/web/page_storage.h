#pragma once

// Where the browser keeps the database: its bytes as base64 text under one key of the page's
// local storage, written again a short while after the last write.

#include "app/save_debounce.h"

#include <QObject>
#include <QTimer>

#include <optional>
#include <vector>

namespace gw {

class Database;

class PageStorage : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kKey = "gw-web-db";
    // The address's query key that starts over with an empty database.
    static constexpr const char* kFreshKey = "fresh";

    explicit PageStorage(QObject* parent = nullptr);

    // The stored copy, or nothing: none stored, the address asks for a fresh start, or the
    // text is not base64.
    std::optional<std::vector<unsigned char>> load();

    // Keeps `database` from now on: every write is followed by a save once writes pause.
    void follow(Database* database);
    // Saves at once what waits to be saved (the page is going away).
    void flush();

private:
    void wrote();
    void saveIfDue();
    void save();

    Database* database_ = nullptr;
    SaveDebounce debounce_;
    QTimer timer_;
};

} // namespace gw
