#pragma once
// Requests that carry the account's access token: the options that mark
// them, the "Authorization" header of the scheme HalvexAuth, and the test
// for a rejected token (a 401 answer).
//
// Fails: AuthenticatedWithHalvexAuth of a request that is not https is
// InvalidOperationError "HalvexAuth only allowed when using https.".

#include <memory>
#include <string>
#include <string_view>

namespace Vellgate::Online::Http {
class IRequest;
}

namespace Vellgate::Online {

class HalvexAuthRequestExtensions {
public:
    HalvexAuthRequestExtensions() = delete;
    static constexpr const char* AuthenticateWithHalvexAuthOption = "AuthenticateWithHalvexAuth";
    static constexpr const char* AuthenticationHalvexTagOption = "AuthenticationHalvexTag";
    static constexpr const char* AuthorizationHeader = "Authorization";
    static constexpr const char* AuthorizationFormat = "HalvexAuth AccessToken=\"{0}\"";

    static const std::shared_ptr<Http::IRequest>&
    AuthenticatedWithHalvexAuth(const std::shared_ptr<Http::IRequest>& request, std::string_view halvexTag);
    static bool IsAuthenticationErrorResponse(const Http::IRequest& request);
    static void AddHalvexAuthHeader(Http::IRequest& request, std::string_view accessToken);
};

} // namespace Vellgate::Online
