#pragma once
// One argument of a platform call in its typed form: a text, a flag, a
// whole or a floating number, an ordered map of texts (an analytics event's
// parameters) or an ordered map of typed values (the app analytics' typed
// parameters). The journal keeps both this form (written to the journal
// file) and its text (what Describe and CallsTo show).
//
// JSON form: texts, flags and numbers as themselves (a number that is not
// finite as null), maps as arrays of [key, value] pairs in their order, a
// typed value as {"s": text}, {"i64": number} or {"f64": number}.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

// A typed SDK value: text, 64-bit whole number or double.
using PlatformScalar = std::variant<std::string, std::int64_t, double>;

class PlatformValue {
public:
    using TextPairs = std::vector<std::pair<std::string, std::string>>;
    using TypedPairs = std::vector<std::pair<std::string, PlatformScalar>>;

    PlatformValue(std::string text) : _value(std::move(text)) {}
    PlatformValue(const char* text) : _value(std::string(text)) {}
    PlatformValue(std::string_view text) : _value(std::string(text)) {}
    PlatformValue(bool flag) : _value(flag) {}
    PlatformValue(int number) : _value(std::int64_t{number}) {}
    PlatformValue(std::int64_t number) : _value(number) {}
    PlatformValue(double number) : _value(number) {}
    PlatformValue(TextPairs pairs) : _value(std::move(pairs)) {}
    PlatformValue(TypedPairs pairs) : _value(std::move(pairs)) {}

    // "text", "true", "12", "4.99", "{a=1, b=x}".
    std::string Text() const;
    void AppendJson(std::string& out) const;

    const auto& value() const { return _value; }
    bool operator==(const PlatformValue&) const = default;

    static std::string ScalarText(const PlatformScalar& value);
    static void AppendJsonText(std::string& out, std::string_view text);

private:
    std::variant<std::string, bool, std::int64_t, double, TextPairs, TypedPairs> _value;
};

} // namespace Engine
