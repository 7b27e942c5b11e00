/*
 * Wraps another web client and adds the account's access token to requests marked for it. Both
 * fetch paths go through PrepareRequest, which checks account and host before the header is
 * written. The blocking path expects an account that is already authorized, while the routine
 * authenticates first and repeats the fetch once after a 401. Either path invalidates the account
 * on a 401.
 */
#include "online/HalvexAuthWebClient.h"

#include "core/app/RoutineUtil.h"
#include "engine/base/Errors.h"
#include "engine/routines/Routine.h"
#include "online/HalvexAuthException.h"
#include "online/HalvexAuthRequestExtensions.h"
#include "online/IHalvexAuth.h"
#include "online/http/IRequest.h"
#include "online/http/RequestExtensions.h"

namespace Vellgate::Online {

HalvexAuthWebClient::HalvexAuthWebClient(std::shared_ptr<Http::IWebClient> inner,
                                         std::shared_ptr<IHalvexAuth> halvexAuth, BackendHosts trustedHosts)
    : WebClientWrapper(std::move(inner)), _halvexAuth(std::move(halvexAuth)), _trustedHosts(std::move(trustedHosts)) {
    // Tests the member, because the parameter has already been moved from.
    if (!_halvexAuth) throw Engine::ArgumentNullError("halvexAuth");
}

void HalvexAuthWebClient::PrepareRequest(Http::IRequest& request) const {
    using Ext = HalvexAuthRequestExtensions;
    // Unmarked requests pass through without a header or any of the checks below.
    if (!Http::RequestExtensions::GetOption<bool>(request, Ext::AuthenticateWithHalvexAuthOption, false)) return;
    const std::string tag =
        Http::RequestExtensions::GetOption<std::string>(request, Ext::AuthenticationHalvexTagOption, "");
    // A request without a tag accepts whichever account is current; one with a tag must match it,
    // and a missing account tag compares as empty.
    if (!tag.empty() && tag != _halvexAuth->halvexTag().value_or("")) throw HalvexAuthException("Halvex tag mismatch");
    if (_halvexAuth->state() != HalvexAuthState::Authorized) throw HalvexAuthException("Not authorized");
    const std::string address = request.uri().absoluteUri();
    // Comes before the header is added, so a refused host never receives the token.
    if (!_trustedHosts.IsTrusted(address))
        throw HalvexAuthException("The access token is only sent to the backend's https hosts, not to " +
                                  request.uri().host());
    Ext::AddHalvexAuthHeader(request, _halvexAuth->accessToken().value_or(""));
}

void HalvexAuthWebClient::FetchResponse(const std::shared_ptr<Http::IRequest>& request) {
    try {
        PrepareRequest(*request);
        inner()->FetchResponse(request);
        if (!request->isSuccessful() && HalvexAuthRequestExtensions::IsAuthenticationErrorResponse(*request))
            _halvexAuth->Invalidate();
    } catch (...) {
        // The failure is recorded on the request as well as rethrown, so code holding only the
        // request sees it too.
        request->setException(std::current_exception());
        request->setState(Http::RequestState::Error);
        throw;
    }
}

Engine::RoutineHandle HalvexAuthWebClient::FetchResponseAsync(std::shared_ptr<Http::IRequest> request) {
    // The routine gets its own shared pointer to this client, which keeps it alive while
    // suspended.
    return Core::App::RoutineUtil::StartRoutine(
        FetchResponseRoutine(std::static_pointer_cast<HalvexAuthWebClient>(shared_from_this()), std::move(request)));
}

Engine::Routine HalvexAuthWebClient::FetchResponseRoutine(std::shared_ptr<HalvexAuthWebClient> self,
                                                          std::shared_ptr<Http::IRequest> request) {
    // The handler is made outside the yield: a temporary closure inside a
    // yield expression of a loop does not survive the suspension here.
    const AuthenticateCompleteHandler onAuthenticated = [request](bool success, const std::optional<Error>& error) {
        if (success) return;
        request->setException(error ? std::make_exception_ptr(HalvexAuthException(*error))
                                    : std::make_exception_ptr(HalvexAuthException("Authentication failed")));
        request->setState(Http::RequestState::Error);
    };
    // Two attempts at most: a 401 on the first invalidates the account, so the second
    // authenticates again before fetching. A 401 on the second also invalidates, then the loop
    // ends and the request keeps that answer.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const Engine::RoutineHandle authentication = self->_halvexAuth->Authenticate(onAuthenticated);
        co_yield authentication;
        // The handler above has already stored the error on the request if authentication reported
        // failure.
        if (self->_halvexAuth->state() != HalvexAuthState::Authorized) co_return;
        self->PrepareRequest(*request);
        const Engine::RoutineHandle fetch = self->inner()->FetchResponseAsync(request);
        co_yield fetch;
        // Only a 401 is worth a new token; success or any other failure ends the routine with the
        // request as it stands.
        if (request->isSuccessful() || !HalvexAuthRequestExtensions::IsAuthenticationErrorResponse(*request)) co_return;
        self->_halvexAuth->Invalidate();
    }
}

} // namespace Vellgate::Online
