#pragma once
// The text the store stand-in and its responder exchange: one record a
// line, its kind first, then " key=value" fields in order. Values are
// percent-encoded (everything but letters, digits and "-._~"), so a price
// text with a no-break space or a title with blanks travels byte for byte.
//
// Read bounds what it accepts: at most MaxRecords lines, MaxFields fields a
// record and MaxValueBytes bytes a decoded value; a line without a kind, a
// field without "=", a bad escape or a bound passed answers nothing, never
// a part of the text.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

struct StoreRecord {
    std::string kind;
    std::vector<std::pair<std::string, std::string>> fields;

    // The first value of the key; "" when absent.
    std::string Get(std::string_view key) const;
    bool Has(std::string_view key) const;
    StoreRecord& Set(std::string key, std::string value);
};

class StoreWire {
public:
    static constexpr std::size_t MaxRecords = 1000;
    static constexpr std::size_t MaxFields = 32;
    static constexpr std::size_t MaxValueBytes = 64 * 1024;

    static std::string Write(const std::vector<StoreRecord>& records);
    static std::optional<std::vector<StoreRecord>> Read(std::string_view text);
};

} // namespace Engine
