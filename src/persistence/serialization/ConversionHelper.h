#pragma once
// Text forms shared by the BSON writer and the conversions. Date-times are
// stored as engine/json's StoredDateTime says (UTC round-trip text;
// sentinels and unspecified values unconverted).

#include "engine/base/DateTime.h"
#include "persistence/serialization/ValueFwd.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Vellgate::Persistence::Serialization {

class ConversionHelper {
public:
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
