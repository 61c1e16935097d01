/*
 * Runs coroutines in slices: start() takes a handle over and resumes it up to its first wait, and
 * resumeDue() resumes those whose wait is over. After each slice resume() turns the wait left in
 * the promise into a due time, or ends the entry. Running routines may grow the entry vector, so
 * entries are found again afterwards by index or id. Ending marks an entry stopped and destroys
 * its coroutine frame, except that the routine in runningId_ is only marked; removeEnded() erases
 * entries once nothing runs.
 */
#include "platform/core/routine.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/core/log.h"

namespace longshot {

void Routine::promise_type::unhandled_exception() {
    // A routine that throws ends there; the game goes on.
    try {
        // Rethrowing the current exception lets the clauses below sort it by type. Once it is
        // swallowed the coroutine reaches its final suspend, where done() is true and resume()
        // ends the entry.
        throw;
    } catch (const std::exception& error) {
        logError(std::string("timed routine failed: ") + error.what());
    } catch (...) {
        logError("timed routine failed");
    }
}

RoutineScheduler::~RoutineScheduler() {
    for (Entry& entry : entries_)
        if (entry.handle) entry.handle.destroy();
}

RoutineHandle RoutineScheduler::start(const Behaviour* owner, Routine routine) {
    Entry entry;
    entry.handle = routine.release();
    entry.owner = owner;
    // Ids start at 1, so 0 can mean "no routine" in runningId_ and in an empty handle.
    entry.id = nextId_++;
    entries_.push_back(entry);
    const std::uint64_t id = entry.id;
    resume(entries_.size() - 1);
    return {id};
}

void RoutineScheduler::resume(std::size_t index) {
    const std::uint64_t id = entries_[index].id;
    // Saved because a routine may start another from within: if 3 starts 4, runningId_ goes 3, 4,
    // 3.
    const std::uint64_t outer = runningId_;
    runningId_ = id;
    Routine::Handle handle = entries_[index].handle;
    handle.resume();
    runningId_ = outer;

    // The routine may have started others, so find it again by position or id.
    if (index >= entries_.size() || entries_[index].id != id) {
        // The entry is still there to find, because removeEnded() erases nothing while a routine
        // runs.
        auto it = std::find_if(entries_.begin(), entries_.end(),
                               [id](const Entry& e) { return e.id == id; });
        index = static_cast<std::size_t>(it - entries_.begin());
    }
    Entry& entry = entries_[index];
    // A routine that stopped itself was only marked; with runningId_ put back, end() can now
    // destroy its frame.
    if (entry.stopped || handle.done()) {
        end(entry);
        return;
    }
    const RoutineWait& wait = handle.promise().wait;
    entry.kind = wait.kind;
    // With seconds(0.2) awaited at game time 1.0 in frame 60, the routine is due at 1.2 and not
    // before frame 61. Even seconds(0) waits for the next frame.
    entry.notBeforeFrame = clock_.frame + 1;
    switch (wait.kind) {
        case RoutineWait::Kind::GameSeconds:
            entry.until = clock_.gameTime + wait.seconds;
            break;
        case RoutineWait::Kind::NextFrame:
            entry.until = 0.0;
            break;
    }
}

void RoutineScheduler::end(Entry& entry) {
    entry.stopped = true;
    hasStopped_ = true;
    if (entry.handle && entry.id != runningId_) {
        entry.handle.destroy();
        entry.handle = {};
    }
}

void RoutineScheduler::stop(RoutineHandle handle) {
    for (Entry& entry : entries_)
        if (entry.id == handle.id && !entry.stopped) end(entry);
}

void RoutineScheduler::stopOwnedBy(const Behaviour* owner) {
    for (Entry& entry : entries_)
        if (entry.owner == owner && !entry.stopped) end(entry);
}

void RoutineScheduler::stopAll() {
    for (Entry& entry : entries_)
        if (!entry.stopped) end(entry);
}

bool RoutineScheduler::isRunning(RoutineHandle handle) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.id == handle.id && !e.stopped; });
}

std::size_t RoutineScheduler::runningCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; }));
}

void RoutineScheduler::resumeDue() {
    // Routines started while this runs have waited already inside start().
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Entry& entry = entries_[i];
        if (entry.stopped || clock_.frame < entry.notBeforeFrame) continue;
        // A small tolerance keeps sums of frame times from missing their mark by rounding.
        constexpr double kTolerance = 1e-9;
        const bool due = entry.kind == RoutineWait::Kind::NextFrame ||
                         clock_.gameTime + kTolerance >= entry.until;
        // The entry must not be read after this call, which may reallocate the vector.
        if (due) resume(i);
    }
    removeEnded();
}

void RoutineScheduler::removeEnded() {
    // Erasing shifts entries, and a resume() further up the stack still holds an index.
    if (!hasStopped_ || runningId_ != 0) return;
    for (Entry& entry : entries_)
        if (entry.stopped && entry.handle) {
            // A handle does not own its frame, so erasing the entry alone would leak it.
            entry.handle.destroy();
            entry.handle = {};
        }
    std::erase_if(entries_, [](const Entry& e) { return e.stopped; });
    hasStopped_ = false;
}

}  // namespace longshot
