#pragma once
// One call made to a platform stand-in: its name, provider and operation
// joined by a dot ("EventSdk.logEvent", "Clipboard.setText"), its arguments
// as text and in their typed form, in the order the call takes them, and
// where it happened: its place in the journal (seq, from 1), the frame the
// main thread was in, and whether the main thread or a worker made it.
// Equality compares the name and the text arguments only.

#include "engine/platform/PlatformValue.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

struct PlatformCall {
    PlatformCall() = default;
    PlatformCall(std::string callName, std::vector<std::string> textArguments)
        : name(std::move(callName)), arguments(std::move(textArguments)) {}

    std::string name;
    std::vector<std::string> arguments;
    std::vector<PlatformValue> values;
    std::int64_t seq = 0;
    std::int64_t frame = 0;
    bool onMainThread = true;

    std::string_view provider() const;
    std::string_view operation() const;
    // {"seq":..,"frame":..,"thread":"main"|"worker","provider":..,"operation":..,"arguments":[..]}
    std::string JsonLine() const;

    bool operator==(const PlatformCall& other) const { return name == other.name && arguments == other.arguments; }
};

} // namespace Engine
