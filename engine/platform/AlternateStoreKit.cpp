/*
 * Turns each call into one journal entry that carries the provider's prefix and the arguments, in
 * order, and keeps no other state.
 */
#include "engine/platform/AlternateStoreKit.h"

#include "engine/platform/PlatformJournal.h"

namespace Engine {

void AlternateStoreKit::Initialize(std::string userId) {
    _journal->RecordValues("AlternateStore.initialize", {std::move(userId)});
}

void AlternateStoreKit::LogEvent(std::string name, PlatformValue::TextPairs parameters) {
    _journal->RecordValues("AlternateStore.logEvent", {std::move(name), std::move(parameters)});
}

} // namespace Engine
