#include "online/http/Util.h"

#include "engine/base/Errors.h"
#include "engine/base/InvariantNumber.h"
#include "engine/base/TextEncoding.h"
#include "engine/base/Utf.h"
#include "engine/loop/Console.h"
#include "online/http/ContentType.h"
#include "online/http/HttpClock.h"
#include "online/http/IHeaders.h"

#include <algorithm>

namespace Vellgate::Online::Http {

std::optional<Engine::DateTime> Util::ParseTimeHeader(std::optional<std::string_view> text,
                                                      std::optional<Engine::DateTime> defaultValue,
                                                      bool allowDeltaTimeSeconds) {
    if (!text) return defaultValue;
    Engine::DateTime parsed;
    if (Engine::DateTime::TryParseExact(*text, Rfc1123Pattern, parsed,
                                        Engine::DateTimeStyles::AssumeUniversal |
                                            Engine::DateTimeStyles::AdjustToUniversal)) {
        return parsed;
    }
    std::int64_t seconds = 0;
    if (allowDeltaTimeSeconds && Engine::InvariantNumber::TryParseInt64(*text, seconds) && seconds >= 0) {
        try {
            return HttpClock::Get().utcNow().AddSeconds(static_cast<double>(seconds));
        } catch (const Engine::ArgumentOutOfRangeError&) {
            return Engine::DateTime(Engine::DateTime::MaxTicks, Engine::DateTimeKind::Utc);
        }
    }
    return defaultValue;
}

namespace {

const Engine::TextEncoding& EncodingOf(const IHeaders& headers) {
    const Engine::TextEncoding* encoding = headers.contentType().charsetEncoding();
    return encoding != nullptr ? *encoding : Engine::TextEncoding::Utf8();
}

// The first maxUnits UTF-16 units of a UTF-8 text, never splitting a pair.
std::string FirstUnits(const std::string& text, std::size_t maxUnits) {
    std::size_t i = 0, units = 0;
    while (i < text.size()) {
        std::size_t next = i;
        const char32_t c = Engine::Utf::DecodeNext(text, next);
        const std::size_t width = c > 0xFFFF ? 2 : 1;
        if (units + width > maxUnits) break;
        units += width;
        i = next;
    }
    return text.substr(0, i);
}

} // namespace

std::optional<std::string> Util::ContentAsString(const std::optional<std::vector<std::uint8_t>>& bytes,
                                                 const IHeaders& headers, std::int32_t maxChars,
                                                 std::int32_t& totalCharCount) {
    totalCharCount = 0;
    if (!bytes) return std::nullopt;
    const Engine::TextEncoding& encoding = EncodingOf(headers);
    std::string whole = encoding.Decode(*bytes);
    totalCharCount = static_cast<std::int32_t>(Engine::Utf::Utf16Length(whole));
    if (maxChars == NoCharLimit || maxChars < 0 || maxChars >= totalCharCount) return whole;
    const std::size_t byteCount = std::min(bytes->size(), encoding.MaxByteCount(static_cast<std::size_t>(maxChars)));
    const std::string head = encoding.Decode(std::span<const std::uint8_t>(bytes->data(), byteCount));
    return FirstUnits(head, static_cast<std::size_t>(maxChars));
}

bool Util::IsTextContentType(const ContentType& contentType) {
    if (contentType.type() == "text") return true;
    return contentType.type() == "application" && (contentType.subType().find("json") != std::string::npos ||
                                                   contentType.subType().find("javascript") != std::string::npos);
}

std::string Util::PrintableContent(const std::optional<std::vector<std::uint8_t>>& bytes, const IHeaders& headers,
                                   std::int32_t maxChars, std::int32_t maxHexLines) {
    bool printable = bytes.has_value();
    if (bytes) {
        const std::size_t n = std::min<std::size_t>(bytes->size(), 256);
        for (std::size_t i = 0; i < n && printable; ++i)
            printable = IsPrintable((*bytes)[i]);
    }
    if (!IsTextContentType(headers.contentType()) && !printable) {
        return bytes ? ContentAsHex(*bytes, 16, maxHexLines) : std::string();
    }
    std::int32_t total = 0;
    std::string text = ContentAsString(bytes, headers, maxChars, total).value_or(std::string());
    const auto shown = static_cast<std::int32_t>(Engine::Utf::Utf16Length(text));
    if (total > shown) {
        text += "\n--truncated " + std::to_string(total - shown) + " more chars--";
    }
    return text;
}

std::string Util::ContentAsHex(std::span<const std::uint8_t> bytes, std::int32_t bytesPerLine, std::int32_t maxLines) {
    static const char* hex = "0123456789ABCDEF";
    const std::size_t perLine = static_cast<std::size_t>(std::max(1, bytesPerLine));
    std::size_t lines = (bytes.size() + perLine - 1) / perLine;
    if (maxLines > 0) lines = std::min(lines, static_cast<std::size_t>(maxLines));
    std::string out;
    for (std::size_t line = 0; line < lines; ++line) {
        const std::size_t start = line * perLine;
        const std::size_t end = std::min(bytes.size(), start + perLine);
        for (int shift = 28; shift >= 0; shift -= 4)
            out.push_back(hex[(start >> shift) & 15]);
        out.push_back(' ');
        for (std::size_t i = start; i < end; ++i) {
            out.push_back(hex[bytes[i] >> 4]);
            out.push_back(hex[bytes[i] & 15]);
            out.push_back(' ');
        }
        for (std::size_t i = start; i < end; ++i)
            out.push_back(bytes[i] < 32 ? '.' : static_cast<char>(bytes[i]));
        out.push_back('\n');
    }
    const std::size_t shownBytes = std::min(bytes.size(), lines * perLine);
    if (shownBytes < bytes.size()) {
        out += "\n--truncated " + std::to_string(bytes.size() - shownBytes) + " more bytes--";
    }
    return out;
}

void Util::LogError(std::string_view message) { Engine::Console::LogError("[Http] " + std::string(message)); }
void Util::LogWarning(std::string_view message) { Engine::Console::LogWarning("[Http] " + std::string(message)); }
void Util::LogInfo(std::string_view message) { Engine::Console::Log("[Http] " + std::string(message)); }
void Util::LogException(const std::exception_ptr& error) { LogError(Engine::Console::DescribeStack(error)); }

} // namespace Vellgate::Online::Http
