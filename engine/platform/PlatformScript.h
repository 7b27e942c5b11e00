#pragma once
// What the platform stand-ins answer: per call name, a queue of answers
// taken one per call, oldest first. A call with nothing queued gets the
// stand-in's default answer (the one a healthy device gives), so a script
// only needs to name what it wants to go differently. Safe from any thread.

#include "engine/platform/PlatformAnswer.h"

#include <cstddef>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class PlatformScript {
public:
    void Enqueue(std::string name, PlatformAnswer answer);
    void Enqueue(std::string name, std::string value) {
        Enqueue(std::move(name), PlatformAnswer::Value(std::move(value)));
    }

    // The oldest queued answer for that call, removed; empty when none.
    std::optional<PlatformAnswer> Take(std::string_view name);
    std::size_t pendingCount(std::string_view name) const;
    void Clear();

private:
    mutable std::mutex _mutex;
    std::map<std::string, std::deque<PlatformAnswer>, std::less<>> _answers;
};

} // namespace Engine
