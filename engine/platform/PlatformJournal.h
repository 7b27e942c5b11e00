#pragma once
// The record of every call the platform stand-ins (SDKs, clipboard, open
// URL) received, in the order they arrived. Tests and the headless game read
// it to see what the game asked of the platform. Stand-ins answer from
// worker threads too, so recording and reading are safe from any thread;
// reads return copies.

#include "engine/platform/PlatformCall.h"

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class PlatformJournal {
public:
    void Record(std::string name, std::vector<std::string> arguments = {});

    std::vector<PlatformCall> calls() const;
    // The arguments of every call with that name, oldest first.
    std::vector<std::vector<std::string>> CallsTo(std::string_view name) const;
    std::size_t Count(std::string_view name) const;
    // "name(arg, arg)" per call, one per line; for test failure messages.
    std::string Describe() const;
    void Clear();

private:
    mutable std::mutex _mutex;
    std::vector<PlatformCall> _calls;
};

} // namespace Engine
