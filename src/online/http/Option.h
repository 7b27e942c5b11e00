/*
 * Pairs option names with the values used when a request has none of its own. Accept is the one
 * name without a default here.
 */
#pragma once
// Request options: their names, value type and defaults. A request reads
// its own map and falls back to these.

#include <cstdint>
#include <string>
#include <variant>

namespace Vellgate::Online::Http {

using OptionValue = std::variant<float, bool, std::int32_t, std::string>;

// The stored alternative has to match the option: SetOption(Option::Timeout, 5) stores an int32,
// which std::get<float> refuses with an exception, so write 5.0f.
class Option {
public:
    Option() = delete;
    static constexpr const char* MinBackOffTime = "MinBackOffTime";
    static constexpr const char* MaxBackOffTime = "MaxBackOffTime";
    static constexpr const char* Timeout = "Timeout";
    static constexpr const char* AcceptGzip = "AcceptGzip";
    static constexpr const char* MaxRedirectCount = "MaxRedirectCount";
    static constexpr const char* DebugOutputLimit = "DebugOutputLimit";
    static constexpr const char* Accept = "Accept";
    static constexpr const char* DisableCache = "DisableCache";
    static constexpr const char* UseCacheOnError = "UseCacheOnError";

    static constexpr float DefaultMinBackOffTime = 1.0f;
    // This default maximum lies below the default minimum of 1, so the pair doesn't meet the
    // precondition of std::clamp as it stands.
    static constexpr float DefaultMaxBackOffTime = 0.0f;
    static constexpr float DefaultTimeout = 0.0f;
    static constexpr bool DefaultAcceptGzip = true;
    static constexpr std::int32_t DefaultMaxRedirectCount = 8;
    static constexpr std::int32_t DefaultDebugOutputLimit = 1000;
    static constexpr bool DefaultDisableCache = false;
    static constexpr bool DefaultUseCacheOnError = false;
};

} // namespace Vellgate::Online::Http
