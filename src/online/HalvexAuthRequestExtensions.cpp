/*
 * Marks requests that need the account's access token and writes the token into their header.
 * Marking only sets options; the token is added later by AddHalvexAuthHeader, so it need not exist
 * yet when a request is built.
 */
#include "online/HalvexAuthRequestExtensions.h"

#include "engine/base/Errors.h"
#include "online/http/Headers.h"
#include "online/http/IRequest.h"
#include "online/http/IResponse.h"
#include "online/http/RequestExtensions.h"

namespace Vellgate::Online {

const std::shared_ptr<Http::IRequest>&
HalvexAuthRequestExtensions::AuthenticatedWithHalvexAuth(const std::shared_ptr<Http::IRequest>& request,
                                                         std::string_view halvexTag) {
    // Checked before any option is set, so a refused request stays unmarked.
    if (!Http::RequestExtensions::IsHttps(*request))
        throw Engine::InvalidOperationError("HalvexAuth only allowed when using https.");
    request->SetOption(AuthenticateWithHalvexAuthOption, true);
    if (!halvexTag.empty()) request->SetOption(AuthenticationHalvexTagOption, std::string(halvexTag));
    return request;
}

bool HalvexAuthRequestExtensions::IsAuthenticationErrorResponse(const Http::IRequest& request) {
    const auto response = request.response();
    // A request without a response yet counts as not rejected.
    return response && response->status() == 401;
}

void HalvexAuthRequestExtensions::AddHalvexAuthHeader(Http::IRequest& request, std::string_view accessToken) {
    // Token abc gives HalvexAuth AccessToken="abc", quotes included.
    const std::string value = "HalvexAuth AccessToken=\"" + std::string(accessToken) + "\"";
    request.headers().Set(AuthorizationHeader, std::string_view(value));
}

} // namespace Vellgate::Online
