#include "online/http/Headers.h"

#include "engine/base/AsciiText.h"
#include "engine/base/Errors.h"
#include "engine/base/InvariantNumber.h"
#include "online/http/HttpNames.h"
#include "online/http/Util.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Vellgate::Online::Http {

namespace {

const std::array<const char*, 5> NiceNameExceptions = {"ETag", "P3P", "Content-MD5", "WWW-Authenticate", "TE"};

} // namespace

Headers::Headers(const IHeaders& other) {
    for (const auto& [name, value] : other.Pairs())
        Add(name, std::string_view(value));
}

Headers::Headers(const std::vector<std::pair<std::string, std::string>>& pairs) {
    for (const auto& [name, value] : pairs)
        Add(name, std::string_view(value));
}

std::string Headers::NicifyName(std::string_view name) {
    for (const char* exception : NiceNameExceptions) {
        if (Engine::AsciiText::EqualsIgnoreCase(name, exception)) return exception;
    }
    std::string nice(name);
    for (std::size_t i = 0; i < nice.size(); ++i) {
        const auto c = static_cast<unsigned char>(nice[i]);
        nice[i] = static_cast<char>(i == 0 || nice[i - 1] == '-' ? std::toupper(c) : std::tolower(c));
    }
    return nice;
}

std::optional<std::string> Headers::ConvertValue(std::optional<std::string_view> value) {
    if (!value) return std::nullopt;
    std::string trimmed = Engine::AsciiText::Trim(*value);
    if (trimmed.empty()) return std::nullopt;
    return trimmed;
}

std::optional<std::string> Headers::ConvertValue(Engine::DateTime value) {
    return value.ToUniversalTime().ToString(Util::Rfc1123Pattern);
}

std::optional<std::string> Headers::ConvertValue(std::int64_t value) {
    return Engine::InvariantNumber::ToString(value);
}

const std::pair<std::string, std::string>* Headers::Find(std::string_view name) const {
    for (const auto& pair : _headers) {
        if (Engine::AsciiText::EqualsIgnoreCase(pair.first, name)) return &pair;
    }
    return nullptr;
}

void Headers::AddConverted(std::string_view name, std::optional<std::string> value) {
    if (!value) return;
    if (Find(name) != nullptr) {
        throw Engine::ArgumentError("An item with the same key has already been added. Key: " + std::string(name),
                                    "key");
    }
    _headers.emplace_back(NicifyName(name), std::move(*value));
}

void Headers::SetConverted(std::string_view name, std::optional<std::string> value) {
    if (!value) {
        Remove(name);
        return;
    }
    for (auto& pair : _headers) {
        if (Engine::AsciiText::EqualsIgnoreCase(pair.first, name)) {
            pair.first = NicifyName(name);
            pair.second = std::move(*value);
            return;
        }
    }
    _headers.emplace_back(NicifyName(name), std::move(*value));
}

void Headers::Add(std::string_view name, std::optional<std::string_view> value) {
    AddConverted(name, ConvertValue(value));
}
void Headers::Add(std::string_view name, Engine::DateTime value) { AddConverted(name, ConvertValue(value)); }
void Headers::Add(std::string_view name, std::int64_t value) { AddConverted(name, ConvertValue(value)); }
void Headers::Set(std::string_view name, std::optional<std::string_view> value) {
    SetConverted(name, ConvertValue(value));
}
void Headers::Set(std::string_view name, Engine::DateTime value) { SetConverted(name, ConvertValue(value)); }
void Headers::Set(std::string_view name, std::int64_t value) { SetConverted(name, ConvertValue(value)); }

void Headers::Append(std::string_view name, std::optional<std::string_view> value) {
    auto converted = ConvertValue(value);
    if (!converted) return;
    for (auto& pair : _headers) {
        if (Engine::AsciiText::EqualsIgnoreCase(pair.first, name)) {
            pair.second += ", " + *converted;
            return;
        }
    }
    _headers.emplace_back(std::string(name), std::move(*converted));
}

bool Headers::Remove(std::string_view name) {
    const auto it = std::find_if(_headers.begin(), _headers.end(), [&](const auto& pair) {
        return Engine::AsciiText::EqualsIgnoreCase(pair.first, name);
    });
    if (it == _headers.end()) return false;
    _headers.erase(it);
    return true;
}

void Headers::Clear() { _headers.clear(); }

void Headers::setContentType(const ContentType& contentType) {
    _parsedContentType = contentType;
    _contentType = contentType.ToString();
    Set(Header::ContentType, std::string_view(_contentType));
}

std::string Headers::Get(std::string_view name) const { return Get(name, std::string_view()); }

std::string Headers::Get(std::string_view name, std::string_view defaultValue) const {
    const auto* pair = Find(name);
    return pair != nullptr ? pair->second : std::string(defaultValue);
}

Engine::DateTime Headers::Get(std::string_view name, Engine::DateTime defaultValue, bool allowDeltaTimeSeconds) const {
    const auto* pair = Find(name);
    return Util::ParseTimeHeader(pair != nullptr ? std::optional<std::string_view>(pair->second) : std::nullopt,
                                 std::optional<Engine::DateTime>(defaultValue), allowDeltaTimeSeconds)
        .value_or(defaultValue);
}

std::optional<Engine::DateTime> Headers::Get(std::string_view name, std::optional<Engine::DateTime> defaultValue,
                                             bool allowDeltaTimeSeconds) const {
    const auto* pair = Find(name);
    return Util::ParseTimeHeader(pair != nullptr ? std::optional<std::string_view>(pair->second) : std::nullopt,
                                 defaultValue, allowDeltaTimeSeconds);
}

std::int64_t Headers::Get(std::string_view name, std::int64_t defaultValue) const {
    const auto* pair = Find(name);
    std::int64_t value = 0;
    if (pair == nullptr || !Engine::InvariantNumber::TryParseInt64(pair->second, value)) return defaultValue;
    return value;
}

const ContentType& Headers::contentType() const {
    const std::string text = Get(Header::ContentType);
    if (text != _contentType) {
        _contentType = text;
        _parsedContentType = ContentType(text);
    }
    return _parsedContentType;
}

bool Headers::Contains(std::string_view name) const { return Find(name) != nullptr; }

std::string Headers::ToString() const {
    std::string out;
    for (std::size_t i = 0; i < _headers.size(); ++i) {
        if (i > 0) out += '\n';
        out += _headers[i].first + ": " + _headers[i].second;
    }
    return out;
}

} // namespace Vellgate::Online::Http
