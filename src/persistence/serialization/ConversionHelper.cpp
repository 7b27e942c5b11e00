/*
 * Converts date-times to and from BSON milliseconds and turns tree scalars into text. The two
 * millisecond methods share the constants below; Display adds wording for null, strings and
 * containers, then leaves the remaining kinds to ValueAsString.
 */
#include "persistence/serialization/ConversionHelper.h"

#include "engine/base/Base64.h"
#include "engine/base/InvariantNumber.h"
#include "engine/json/StoredDateTime.h"
#include "persistence/serialization/Value.h"

namespace Vellgate::Persistence::Serialization {

namespace {
constexpr std::int64_t TicksPerMs = 10'000;
constexpr std::int64_t MinMs = -(Engine::DateTime::UnixEpochTicks / TicksPerMs);
// Integer division drops a remainder of up to 9,999 ticks, so the epoch plus MaxMs milliseconds
// can fall short of MaxTicks.
constexpr std::int64_t MaxMs = (Engine::DateTime::MaxTicks - Engine::DateTime::UnixEpochTicks) / TicksPerMs;
} // namespace

std::int64_t ConversionHelper::ToBsonMilliseconds(Engine::DateTime value) {
    // With 10,000 ticks per millisecond, 15,000 ticks after the epoch give 1 and 15,000 before it
    // give -1.
    return (Engine::Json::StoredDateTime::ToStoredUtc(value).ticks() - Engine::DateTime::UnixEpochTicks) / TicksPerMs;
}

Engine::DateTime ConversionHelper::FromBsonMilliseconds(std::int64_t ms) {
    // Both limits are tested before the multiplication below, which could overflow for an extreme
    // ms.
    if (ms <= MinMs) return Engine::DateTime(0, Engine::DateTimeKind::Utc);
    if (ms >= MaxMs) return Engine::DateTime(Engine::DateTime::MaxTicks, Engine::DateTimeKind::Utc);
    return Engine::DateTime(Engine::DateTime::UnixEpochTicks + ms * TicksPerMs, Engine::DateTimeKind::Utc);
}

std::optional<std::string> ConversionHelper::ValueAsString(const Value& value) {
    std::string s;
    switch (value.kind()) {
    case ValueKind::String:
        return value.asString();
    case ValueKind::Boolean:
        return std::string(value.asBool() ? "True" : "False");
    case ValueKind::Int32:
        Engine::InvariantNumber::AppendInt64(s, value.asInt32());
        return s;
    case ValueKind::Int64:
        Engine::InvariantNumber::AppendInt64(s, value.asInt64());
        return s;
    case ValueKind::UInt64:
        Engine::InvariantNumber::AppendUInt64(s, value.asUInt64());
        return s;
    case ValueKind::Double:
        Engine::InvariantNumber::AppendDouble(s, value.asDouble());
        return s;
    case ValueKind::Decimal:
        return value.asDecimal().ToString();
    case ValueKind::Guid:
        return value.asGuid().ToString();
    case ValueKind::DateTime:
        Engine::Json::StoredDateTime::Append(s, value.asDateTime());
        return s;
    case ValueKind::Bytes:
        return Engine::Base64::Encode(value.asBytes());
    // Null, List and Dictionary end here, and Converter::String turns the empty result into a
    // failed conversion.
    default:
        return std::nullopt;
    }
}

std::string ConversionHelper::Display(const Value& value) {
    if (value.isNull()) return "null";
    // The text goes in as it is: quotes inside it are not escaped, as this is for messages and not
    // for parsing.
    if (value.isString()) return "\"" + value.asString() + "\"";
    if (value.isList()) return "a list";
    if (value.isDictionary()) return "a dictionary";
    return ValueAsString(value).value_or("");
}

} // namespace Vellgate::Persistence::Serialization
