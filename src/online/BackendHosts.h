#pragma once
// The hosts of the configured backend, and the rule for addresses that
// arrive in downloaded settings and will carry the player's credentials
// (account, promo codes): such an address is used only when it is an
// absolute https address whose host is one of the backend's hosts
// (compared without letter case); anything else - plain http, another
// host, user-info in the authority, a malformed text - is refused, logged
// as an error (without the address's query, which may hold a token), and
// the built-in default is used instead.

#include <string>
#include <string_view>
#include <vector>

namespace Vellgate::Core::Logging {
class Log;
}

namespace Vellgate::Online {

class BackendHosts {
public:
    explicit BackendHosts(std::vector<std::string> hosts);

    const std::vector<std::string>& hosts() const { return _hosts; }
    bool IsTrusted(std::string_view address) const;
    // candidate when trusted, else fallback after logging why through log.
    std::string CredentialAddress(std::string_view candidate, std::string_view fallback, std::string_view what,
                                  const Core::Logging::Log& log) const;

    // The host of an absolute http(s) address in lower case; empty when the
    // text is not one or names user-info.
    static std::string HostOf(std::string_view address);

private:
    std::vector<std::string> _hosts;
};

} // namespace Vellgate::Online
