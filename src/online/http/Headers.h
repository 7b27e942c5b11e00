#pragma once
// The header collection of a request or response. Names ignore case and
// are stored in their nice form by Add and Set (NicifyName); values are
// converted (ConvertValue): points in time as RFC 1123 UTC text, other
// values trimmed, and blank text counts as no value, so such a header is
// never stored. Kept in insertion order.
//
// Fails: Add of a name already present is ArgumentError "An item with the
// same key has already been added. Key: <name>" ("key").

#include "online/http/ContentType.h"
#include "online/http/IHeaders.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vellgate::Online::Http {

class Headers : public IHeaders {
public:
    Headers() = default;
    explicit Headers(const IHeaders& other);
    explicit Headers(const std::vector<std::pair<std::string, std::string>>& pairs);

    static std::string NicifyName(std::string_view name);
    static std::optional<std::string> ConvertValue(std::optional<std::string_view> value);
    static std::optional<std::string> ConvertValue(Engine::DateTime value);
    static std::optional<std::string> ConvertValue(std::int64_t value);

    void Add(std::string_view name, std::optional<std::string_view> value);
    void Add(std::string_view name, Engine::DateTime value);
    void Add(std::string_view name, std::int64_t value);
    void Set(std::string_view name, std::optional<std::string_view> value);
    void Set(std::string_view name, Engine::DateTime value);
    void Set(std::string_view name, std::int64_t value);
    void Append(std::string_view name, std::optional<std::string_view> value);
    bool Remove(std::string_view name);
    void Clear();
    void setContentType(const ContentType& contentType);

    std::string Get(std::string_view name) const override;
    std::string Get(std::string_view name, std::string_view defaultValue) const override;
    Engine::DateTime Get(std::string_view name, Engine::DateTime defaultValue,
                         bool allowDeltaTimeSeconds) const override;
    std::optional<Engine::DateTime> Get(std::string_view name, std::optional<Engine::DateTime> defaultValue,
                                        bool allowDeltaTimeSeconds) const override;
    std::int64_t Get(std::string_view name, std::int64_t defaultValue) const override;
    std::int32_t count() const override { return static_cast<std::int32_t>(_headers.size()); }
    const ContentType& contentType() const override;
    bool Contains(std::string_view name) const override;
    std::vector<std::pair<std::string, std::string>> Pairs() const override { return _headers; }
    std::string ToString() const override;

private:
    void AddConverted(std::string_view name, std::optional<std::string> value);
    void SetConverted(std::string_view name, std::optional<std::string> value);
    const std::pair<std::string, std::string>* Find(std::string_view name) const;

    std::vector<std::pair<std::string, std::string>> _headers;
    mutable std::string _contentType;
    mutable ContentType _parsedContentType;
};

} // namespace Vellgate::Online::Http
