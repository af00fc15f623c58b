#include "app/failure_source.h"

#include "storage/database.h"

namespace gw {

FailureSource failureSourceOf(const std::exception& error) {
    return dynamic_cast<const DatabaseError*>(&error) != nullptr ? FailureSource::Database
                                                                 : FailureSource::App;
}

std::string_view failureHeadingKey(FailureSource source) {
    return source == FailureSource::Database ? "app.actionFailed" : "app.actionRefused";
}

} // namespace gw
