#include "engine/platform/PlatformValue.h"

#include <cmath>
#include <cstdio>
#include <fmt/format.h>

namespace Engine {

namespace {

std::string NumberText(double number) { return fmt::format("{}", number); }

void AppendJsonNumber(std::string& out, double number) {
    out += std::isfinite(number) ? NumberText(number) : std::string("null");
}

template <class Pairs, class ValueText>
std::string PairsText(const Pairs& pairs, ValueText valueText) {
    std::string text = "{";
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        if (i > 0) text += ", ";
        text += pairs[i].first + "=" + valueText(pairs[i].second);
    }
    return text + "}";
}

void AppendJsonScalar(std::string& out, const PlatformScalar& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        out += "{\"s\":";
        PlatformValue::AppendJsonText(out, *text);
    } else if (const auto* whole = std::get_if<std::int64_t>(&value)) {
        out += "{\"i64\":" + std::to_string(*whole);
    } else {
        out += "{\"f64\":";
        AppendJsonNumber(out, std::get<double>(value));
    }
    out += '}';
}

} // namespace

std::string PlatformValue::ScalarText(const PlatformScalar& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return std::to_string(*whole);
    return NumberText(std::get<double>(value));
}

std::string PlatformValue::Text() const {
    if (const auto* text = std::get_if<std::string>(&_value)) return *text;
    if (const auto* flag = std::get_if<bool>(&_value)) return *flag ? "true" : "false";
    if (const auto* whole = std::get_if<std::int64_t>(&_value)) return std::to_string(*whole);
    if (const auto* number = std::get_if<double>(&_value)) return NumberText(*number);
    if (const auto* pairs = std::get_if<TextPairs>(&_value))
        return PairsText(*pairs, [](const std::string& v) { return v; });
    return PairsText(std::get<TypedPairs>(_value), [](const PlatformScalar& v) { return ScalarText(v); });
}

void PlatformValue::AppendJsonText(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", byte);
            out += escape;
        } else {
            out += c; // UTF-8 passes through as it is
        }
    }
    out += '"';
}

void PlatformValue::AppendJson(std::string& out) const {
    if (const auto* text = std::get_if<std::string>(&_value)) {
        AppendJsonText(out, *text);
    } else if (const auto* flag = std::get_if<bool>(&_value)) {
        out += *flag ? "true" : "false";
    } else if (const auto* whole = std::get_if<std::int64_t>(&_value)) {
        out += std::to_string(*whole);
    } else if (const auto* number = std::get_if<double>(&_value)) {
        AppendJsonNumber(out, *number);
    } else if (const auto* pairs = std::get_if<TextPairs>(&_value)) {
        out += '[';
        for (std::size_t i = 0; i < pairs->size(); ++i) {
            if (i > 0) out += ',';
            out += '[';
            AppendJsonText(out, (*pairs)[i].first);
            out += ',';
            AppendJsonText(out, (*pairs)[i].second);
            out += ']';
        }
        out += ']';
    } else {
        const auto& typed = std::get<TypedPairs>(_value);
        out += '[';
        for (std::size_t i = 0; i < typed.size(); ++i) {
            if (i > 0) out += ',';
            out += '[';
            AppendJsonText(out, typed[i].first);
            out += ',';
            AppendJsonScalar(out, typed[i].second);
            out += ']';
        }
        out += ']';
    }
}

} // namespace Engine
