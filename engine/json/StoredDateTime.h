#pragma once
// How a date-time is stored as text (the JSON writer, the BSON writer and
// the serializer's conversions): the ISO 8601 round-trip text in UTC with
// seven fraction digits and "Z". A local value is converted to UTC first.
// The minimum and maximum date-times (of any kind) and unspecified values
// keep their clock value: converting a sentinel "as local" would move it
// off the sentinel in every zone but UTC (the minimum became 05:00Z west of
// UTC), and an unspecified value has no zone to convert from. Reading such
// text back gives the same ticks as a UTC value in any zone.

#include "engine/base/DateTime.h"

#include <string>

namespace Engine::Json {

class StoredDateTime {
public:
    // The UTC instant a date-time is stored as.
    static DateTime ToStoredUtc(DateTime value);
    static void Append(std::string& out, DateTime value);
};

} // namespace Engine::Json
