#pragma once
// Text forms shared by the JSON writer, the BSON writer and the conversions.
//
// Date-times are written as the ISO 8601 round-trip text in UTC with seven
// fraction digits and "Z". A local value is converted to UTC first. The
// minimum and maximum date-times (of any kind) and unspecified values are
// written with their clock value unchanged: converting a sentinel "as
// local" would move it off the sentinel in every zone but UTC (the minimum
// became 05:00Z west of UTC), and an unspecified value has no zone to
// convert from. Reading such text back gives the same ticks as a UTC value
// in any zone.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/DateTime.h"

namespace Vellgate::Persistence::Serialization {

class Value;

class ConversionHelper {
public:
    // The UTC instant a date-time is stored as (see the class comment).
    static Engine::DateTime ToStoredUtc(Engine::DateTime value);
    static void AppendDateTime(std::string& out, Engine::DateTime value);
    // Milliseconds since the Unix epoch of the stored instant, truncated
    // toward zero (BSON type 0x09).
    static std::int64_t ToBsonMilliseconds(Engine::DateTime value);
    // The inverse, clamped to the calendar range; the maximum's truncated
    // milliseconds and beyond read as the maximum itself.
    static Engine::DateTime FromBsonMilliseconds(std::int64_t milliseconds);

    // The text form of a scalar tree value (strings themselves, numbers
    // invariant, booleans "True"/"False", GUIDs "D", date-times as above,
    // byte arrays Base64); none for null, lists and dictionaries.
    static std::optional<std::string> ValueAsString(const Value& value);
    // How a value appears in a conversion error: "null", a string in double
    // quotes, else its text form.
    static std::string Display(const Value& value);
};

} // namespace Vellgate::Persistence::Serialization
