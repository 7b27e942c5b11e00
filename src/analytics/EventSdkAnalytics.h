#pragma once
// The event analytics SDK's wrapper (class-wide). Init starts the SDK once
// the analytics user id is known: configured with crash reporting and its
// own logging off, built with EventSdkApiKey, then the user id, the user
// property "build_type" (the build information's build type) and, when the
// package has a signature, "game_signature" (its first 40 characters);
// then initialized and onInitialized, which releases the facade's event
// SDK queue.
//
// The key is the built-in one (20 upper-case letters and digits) and is
// never logged. A key that is missing or of another form is logged as one
// error and the SDK stays unstarted: its queue keeps holding, bounded, and
// the game goes on. A second Init does nothing. Main thread only; nothing
// throws.

#include "engine/base/Event.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Vellgate::Analytics {

class EventSdkAnalytics {
public:
    EventSdkAnalytics() = delete;

    static constexpr std::size_t ApiKeyLength = 20;
    static constexpr std::size_t MaxGameSignatureLength = 40;

    static bool initialized();
    static Engine::EventView<> onInitialized();
    static std::string EventSdkApiKey();
    // 20 characters, each an upper-case letter or a digit.
    static bool IsWellFormedApiKey(std::string_view key);

    static void Init(const std::string& hashedUserId, const std::optional<std::string>& gameSignature);
    // Removes a user property (a finished test's) from the SDK; nothing
    // without the SDK.
    static void RemoveUserProperty(std::string_view name);
};

} // namespace Vellgate::Analytics
