#include "online/http/UriExtensions.h"

#include "engine/base/Errors.h"

namespace Vellgate::Online::Http {

namespace {

std::string QueryBase(const Engine::Uri& uri) {
    std::string query = uri.query();
    if (!query.empty() && query.front() == '?') query.erase(0, 1);
    if (!query.empty()) query += '&';
    return query;
}

void AppendParameter(std::string& query, std::string_view name, const std::optional<std::string_view>& value) {
    query += Engine::Uri::EscapeDataString(name);
    if (value) query += "=" + Engine::Uri::EscapeDataString(*value);
}

} // namespace

bool UriExtensions::IsHttps(const Engine::Uri& uri) { return uri.scheme() == "https"; }

Engine::Uri UriExtensions::WithQueryParameter(const Engine::Uri& uri, std::string_view name,
                                              std::optional<std::string_view> value) {
    if (name.empty()) throw Engine::ArgumentError("Name cannot be null or empty.", "name");
    std::string query = QueryBase(uri);
    AppendParameter(query, name, value);
    return uri.WithQuery(query);
}

Engine::Uri UriExtensions::WithQueryParameters(const Engine::Uri& uri, const std::vector<QueryParameter>* pairs) {
    if (pairs == nullptr || pairs->empty()) return uri;
    std::string query = QueryBase(uri);
    bool first = true;
    for (const auto& [name, value] : *pairs) {
        if (name.empty()) throw Engine::ArgumentError("Name cannot be null or empty.", "queryParameters");
        if (!first) query += '&';
        first = false;
        AppendParameter(query, name, value ? std::optional<std::string_view>(*value) : std::nullopt);
    }
    return uri.WithQuery(query);
}

Engine::Uri UriExtensions::Combine(const Engine::Uri& base, std::string_view path) {
    std::string newPath;
    if (!path.empty() && path.front() == '/') {
        newPath = std::string(path);
    } else {
        const std::string& basePath = base.path();
        newPath = basePath.substr(0, basePath.rfind('/') + 1) + std::string(path);
    }
    std::string text = base.scheme() + "://" + base.host();
    if (base.port() >= 0) text += ":" + std::to_string(base.port());
    return Engine::Uri(text + newPath);
}

} // namespace Vellgate::Online::Http
