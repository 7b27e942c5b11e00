#pragma once
// Query building on URIs: names and values percent-encoded (RFC 3986),
// appended after any existing query; a null value writes the bare name.
//
// Fails: a null or empty name is ArgumentError "Name cannot be null or
// empty." ("name" for one parameter, "queryParameters" for a list).

#include "engine/net/Uri.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vellgate::Online::Http {

class UriExtensions {
public:
    UriExtensions() = delete;
    using QueryParameter = std::pair<std::string, std::optional<std::string>>;

    static bool IsHttps(const Engine::Uri& uri);
    static Engine::Uri WithQueryParameter(const Engine::Uri& uri, std::string_view name,
                                          std::optional<std::string_view> value);
    static Engine::Uri WithQueryParameters(const Engine::Uri& uri, const std::vector<QueryParameter>* pairs);
    // A path relative to the base's folder (its path up to the last '/'),
    // or, starting with '/', from the root; the base's query is dropped.
    static Engine::Uri Combine(const Engine::Uri& base, std::string_view path);
};

} // namespace Vellgate::Online::Http
