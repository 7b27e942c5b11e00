#pragma once
// Shared rules of the HTTP layer: time headers, bodies as text, printable
// and hex forms for dumps, and the layer's own console lines ("[Http] ").

#include "engine/base/DateTime.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vellgate::Online::Http {

class IHeaders;
class ContentType;

class Util {
public:
    Util() = delete;
    static constexpr const char* Rfc1123Pattern = "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
    static constexpr std::int32_t NoCharLimit = 2147483647;

    // RFC 1123 text (as UTC); else, with allowDeltaTimeSeconds, a whole
    // number of seconds >= 0 from now; else the default.
    static std::optional<Engine::DateTime> ParseTimeHeader(std::optional<std::string_view> text,
                                                           std::optional<Engine::DateTime> defaultValue,
                                                           bool allowDeltaTimeSeconds);

    // Null body: nullopt and a total of 0. Character counts are UTF-16 units.
    static std::optional<std::string> ContentAsString(const std::optional<std::vector<std::uint8_t>>& bytes,
                                                      const IHeaders& headers, std::int32_t maxChars,
                                                      std::int32_t& totalCharCount);
    static std::string PrintableContent(const std::optional<std::vector<std::uint8_t>>& bytes, const IHeaders& headers,
                                        std::int32_t maxChars, std::int32_t maxHexLines);
    static std::string ContentAsHex(std::span<const std::uint8_t> bytes, std::int32_t bytesPerLine,
                                    std::int32_t maxLines);
    static bool IsTextContentType(const ContentType& contentType);
    static bool IsPrintable(std::uint8_t b) { return b > 31 || b == 9 || b == 10 || b == 13; }

    static void LogError(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogInfo(std::string_view message);
    static void LogException(const std::exception_ptr& error);
};

} // namespace Vellgate::Online::Http
