/*
 * Lets callers read headers as text, dates or integers without being able to change them. The type
 * of the default value picks the overload of Get, and the two date forms also take a flag.
 */
#pragma once
// Read side of a header collection.

#include "engine/base/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vellgate::Online::Http {

class ContentType;

class IHeaders {
public:
    virtual ~IHeaders() = default;
    // "" when absent.
    virtual std::string Get(std::string_view name) const = 0;
    virtual std::string Get(std::string_view name, std::string_view defaultValue) const = 0;
    virtual Engine::DateTime Get(std::string_view name, Engine::DateTime defaultValue,
                                 bool allowDeltaTimeSeconds) const = 0;
    // Passing std::nullopt as the default selects this form, whose result can say "no date"; the
    // plain DateTime form has to return some date.
    virtual std::optional<Engine::DateTime> Get(std::string_view name, std::optional<Engine::DateTime> defaultValue,
                                                bool allowDeltaTimeSeconds) const = 0;
    virtual std::int64_t Get(std::string_view name, std::int64_t defaultValue) const = 0;
    virtual std::int32_t count() const = 0;
    virtual const ContentType& contentType() const = 0;
    virtual bool Contains(std::string_view name) const = 0;
    // (name, value) pairs in the collection's order.
    virtual std::vector<std::pair<std::string, std::string>> Pairs() const = 0;
    // Carries values as they stand; RequestExtensions builds its dump text from Pairs() instead,
    // to hide credentials.
    virtual std::string ToString() const = 0;
};

} // namespace Vellgate::Online::Http
