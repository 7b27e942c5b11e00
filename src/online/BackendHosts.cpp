/*
 * Decides whether an address may receive credentials by comparing its host with a configured list.
 * CredentialAddress asks IsTrusted, which takes the host from HostOf; an empty host means the
 * address was refused. Hosts are lower-cased on both sides, so case does not matter.
 */
#include "online/BackendHosts.h"

#include "core/logging/Log.h"

#include <algorithm>
#include <cctype>

namespace Vellgate::Online {

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

// Only text is lowered, so prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && Lower(text.substr(0, prefix.size())) == prefix;
}

} // namespace

BackendHosts::BackendHosts(std::vector<std::string> hosts) {
    for (const std::string& host : hosts)
        if (!host.empty()) _hosts.push_back(Lower(host));
}

std::string BackendHosts::HostOf(std::string_view address) {
    std::size_t scheme = 0;
    // 8 and 7 are the lengths of the two prefixes, so rest starts at the host.
    if (StartsWithNoCase(address, "https://")) scheme = 8;
    else if (StartsWithNoCase(address, "http://")) scheme = 7;
    else return {};
    std::string_view rest = address.substr(scheme);
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // user-info would let "backend@evil" read as the backend to a careless eye.
    if (authority.find('@') != std::string_view::npos) return {};
    // The port is cut off and plays no part in the match. A bracketed IPv6 address leaves "["
    // here, which the character check refuses.
    std::string_view host = authority.substr(0, authority.find(':'));
    if (host.empty()) return {};
    for (char c : host)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.')) return {};
    return Lower(host);
}

bool BackendHosts::IsTrusted(std::string_view address) const {
    if (!StartsWithNoCase(address, "https://")) return false;
    std::string host = HostOf(address);
    // Whole names are compared, so a subdomain of a listed host needs its own entry.
    return !host.empty() && std::find(_hosts.begin(), _hosts.end(), host) != _hosts.end();
}

std::string BackendHosts::CredentialAddress(std::string_view candidate, std::string_view fallback,
                                            std::string_view what, const Core::Logging::Log& log) const {
    if (IsTrusted(candidate)) return std::string(candidate);
    // Keeps the query and fragment out of the log; with neither present, the whole text is kept.
    std::string shown(candidate.substr(0, candidate.find_first_of("?#")));
    log.Error("Refusing the " + std::string(what) + " address '" + shown +
              "': credentials go only to https addresses on the backend's hosts. Using the default.");
    return std::string(fallback);
}

} // namespace Vellgate::Online
