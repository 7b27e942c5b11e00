#pragma once
// An absolute http(s)-style URI split into its parts:
// scheme "://" [userinfo "@"] host [":" port] path [query] [fragment].
// query keeps its leading '?' and fragment its '#', both "" when absent;
// path is "/" when absent. The scheme and host are lower-cased.
//
// Fails: text that is not an absolute URI of that form is FormatError
// "Invalid URI: The format of the URI could not be determined.".

#include <string>
#include <string_view>

namespace Engine {

class Uri {
public:
    explicit Uri(std::string_view text);

    const std::string& scheme() const { return _scheme; }
    const std::string& host() const { return _host; }
    // -1 when the text named none.
    int port() const { return _port; }
    const std::string& path() const { return _path; }
    const std::string& query() const { return _query; }
    const std::string& fragment() const { return _fragment; }
    std::string absoluteUri() const;

    // The same URI with another query (with or without its leading '?').
    Uri WithQuery(std::string_view query) const;

    // RFC 3986 percent-encoding: every byte but A-Z a-z 0-9 - . _ ~.
    static std::string EscapeDataString(std::string_view text);

    friend bool operator==(const Uri& a, const Uri& b) { return a.absoluteUri() == b.absoluteUri(); }

private:
    Uri() = default;
    std::string _scheme;
    std::string _userInfo;
    std::string _host;
    int _port = -1;
    std::string _path;
    std::string _query;
    std::string _fragment;
};

} // namespace Engine
