/*
 * Splits an absolute URI into parts in one pass of the constructor and puts them back together on
 * demand. Parsing cuts the scheme off first, then the authority, then the fragment and query from
 * what remains, so each step sees only text the earlier ones left. Malformed text throws
 * FormatError, so no half-parsed object escapes. Equality goes through absoluteUri, which makes
 * its normalisation part of what equal means.
 */
#include "engine/net/Uri.h"

#include "engine/base/AsciiText.h"
#include "engine/base/Errors.h"

#include <cctype>

namespace Engine {

namespace {

const char* Invalid = "Invalid URI: The format of the URI could not be determined.";

} // namespace

Uri::Uri(std::string_view text) {
    const auto schemeEnd = text.find("://");
    if (schemeEnd == std::string_view::npos || schemeEnd == 0) throw FormatError(Invalid);
    for (char c : text.substr(0, schemeEnd)) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.')
            throw FormatError(Invalid);
    }
    // Spaces and control characters are refused anywhere in the text; bytes above 127 pass.
    for (char c : text) {
        if (static_cast<unsigned char>(c) <= 32 || c == 127) throw FormatError(Invalid);
    }
    _scheme = Engine::AsciiText::ToLower(text.substr(0, schemeEnd));
    std::string_view rest = text.substr(schemeEnd + 3);
    const auto authorityEnd = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, authorityEnd);
    rest = authorityEnd == std::string_view::npos ? std::string_view() : rest.substr(authorityEnd);
    // The last '@' is the divider, so an earlier one stays in the user info.
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) {
        _userInfo = std::string(authority.substr(0, at));
        authority = authority.substr(at + 1);
    }
    std::string_view hostPart = authority;
    // A bracketed IPv6 host holds colons of its own, so the port is looked for only after the ']'.
    // For "[::1]:8080" the host keeps its brackets and authority is left as ":8080".
    if (!authority.empty() && authority.front() == '[') {
        const auto close = authority.find(']');
        if (close == std::string_view::npos) throw FormatError(Invalid);
        hostPart = authority.substr(0, close + 1);
        authority = authority.substr(close + 1);
        if (!authority.empty() && authority.front() != ':') throw FormatError(Invalid);
    } else if (const auto colon = authority.rfind(':'); colon != std::string_view::npos) {
        hostPart = authority.substr(0, colon);
        authority = authority.substr(colon);
    } else {
        authority = {};
    }
    // Here authority is either empty or starts with the port's ':'. A bare colon with no digits is
    // an error.
    if (!authority.empty()) {
        const std::string_view digits = authority.substr(1);
        // Five digits at most keep the sum at 99999 or less, so port cannot overflow before the
        // range check.
        if (digits.empty() || digits.size() > 5) throw FormatError(Invalid);
        int port = 0;
        for (char c : digits) {
            if (!std::isdigit(static_cast<unsigned char>(c))) throw FormatError(Invalid);
            port = port * 10 + (c - '0');
        }
        if (port > 65535) throw FormatError(Invalid);
        _port = port;
    }
    if (hostPart.empty()) throw FormatError(Invalid);
    _host = Engine::AsciiText::ToLower(hostPart);
    // The fragment goes first, because a '?' after the '#' belongs to it and must not start a
    // query.
    const auto hash = rest.find('#');
    if (hash != std::string_view::npos) {
        _fragment = std::string(rest.substr(hash));
        rest = rest.substr(0, hash);
    }
    const auto question = rest.find('?');
    if (question != std::string_view::npos) {
        _query = std::string(rest.substr(question));
        rest = rest.substr(0, question);
    }
    // What is left is empty or starts with '/', since the authority ended at the first '/', '?' or
    // '#'.
    _path = rest.empty() ? "/" : std::string(rest);
}

std::string Uri::absoluteUri() const {
    std::string out = _scheme + "://";
    if (!_userInfo.empty()) out += _userInfo + "@";
    out += _host;
    const bool defaultPort = _port < 0 || (_scheme == "http" && _port == 80) || (_scheme == "https" && _port == 443);
    if (!defaultPort) out += ":" + std::to_string(_port);
    return out + _path + _query + _fragment;
}

Uri Uri::WithQuery(std::string_view query) const {
    Uri copy = *this;
    // One leading '?' is dropped and put back below, so "a=1" and "?a=1" give the same result; an
    // empty query or a lone "?" removes it.
    if (!query.empty() && query.front() == '?') query.remove_prefix(1);
    copy._query = query.empty() ? std::string() : "?" + std::string(query);
    return copy;
}

std::string Uri::EscapeDataString(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Works on bytes, so a multi-byte UTF-8 character becomes several escapes. A space, 0x20,
    // becomes "%20" from its high and low four bits.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

} // namespace Engine
