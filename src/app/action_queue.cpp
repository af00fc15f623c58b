#include "app/action_queue.h"

#include <exception>

#include "storage/database.h"

namespace gw {

void ActionQueue::run(Action action, Settled settled) {
    entries_.push_back({std::move(action), std::move(settled)});
    // An action asked for by another one (or while one waits) takes its turn after it.
    if (!draining_ && !retryPending_) {
        drain();
    }
}

void ActionQueue::admit() const {
    if (retryPending_ && !draining_) {
        throw DatabaseError(lockMessage_, lockCode_);
    }
}

void ActionQueue::drain() {
    draining_ = true;
    while (!entries_.empty()) {
        Entry& head = entries_.front();
        ++head.tries;
        std::optional<ActionFailure> error;
        try {
            head.action();
        } catch (const DatabaseError& failure) {
            if (failure.busy() && defer_ && head.tries < kTries) {
                lockMessage_ = failure.what();
                lockCode_ = failure.code();
                retryPending_ = true;
                draining_ = false;
                std::weak_ptr<ActionQueue*> alive = self_;
                defer_(kRetryEveryMs, [alive] {
                    if (const auto queue = alive.lock()) {
                        (*queue)->retryPending_ = false;
                        (*queue)->drain();
                    }
                });
                return;
            }
            error = ActionFailure{failure.what(), FailureSource::Database};
        } catch (const std::exception& failure) {
            error = ActionFailure{failure.what(), failureSourceOf(failure)};
        } catch (...) {
            error = ActionFailure{"Unknown error", FailureSource::App};
        }
        Entry done = std::move(entries_.front());
        entries_.pop_front();
        if (done.settled) {
            done.settled(error);
        }
    }
    draining_ = false;
}

} // namespace gw
