/*
 * Selects the sections of a request dump as combinable bits.
 */
#pragma once

#include <cstdint>

namespace Vellgate::Online::Http {

enum class RequestDumpOption : std::uint32_t {
    Status = 1,
    RequestHeaders = 2,
    RequestBody = 4,
    ResponseHeaders = 8,
    ResponseBody = 16,
    // 2 | 4; likewise AllResponse is 8 | 16, and All adds Status.
    AllRequest = 6,
    AllResponse = 24,
    All = 31,
};

constexpr RequestDumpOption operator|(RequestDumpOption a, RequestDumpOption b) {
    return static_cast<RequestDumpOption>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
// True if any bit is shared, so RequestBody alone already matches AllRequest.
constexpr bool HasFlag(RequestDumpOption set, RequestDumpOption flag) {
    return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(flag)) != 0;
}

} // namespace Vellgate::Online::Http
