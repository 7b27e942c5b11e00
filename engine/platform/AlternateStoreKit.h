#pragma once
// The alternative store's analytics kit stand-in (provider
// "AlternateStore"): start-up with the user id and named events with text
// parameters, each recorded in the journal. Safe from any thread.

#include "engine/platform/PlatformValue.h"

#include <string>

namespace Engine {

class PlatformJournal;

class AlternateStoreKit {
public:
    explicit AlternateStoreKit(PlatformJournal& journal) : _journal(&journal) {}

    void Initialize(std::string userId);
    void LogEvent(std::string name, PlatformValue::TextPairs parameters);

private:
    PlatformJournal* _journal;
};

} // namespace Engine
