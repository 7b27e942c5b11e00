#pragma once
// A decorating client that adds the account's access token to requests
// that ask for it (AuthenticatedWithHalvexAuth) and, when the server
// rejects the token (401), invalidates the account, authenticates again and
// retries once. The token goes only to https hosts on the backend's host
// list: for any other host the preparation fails with a HalvexAuthException
// naming the host, and nothing is sent.
//
// Fails: a null account is ArgumentNullError("halvexAuth"). Preparation
// fails with HalvexAuthException "Halvex tag mismatch", "Not authorized" or
// the host refusal; the blocking fetch records the failure on the request
// (state Error) and raises it again; the routine ends with it.

#include "online/BackendHosts.h"
#include "online/http/WebClientWrapper.h"

#include <memory>

namespace Engine {
class Routine;
}

namespace Vellgate::Online {

class IHalvexAuth;

class HalvexAuthWebClient final : public Http::WebClientWrapper {
public:
    HalvexAuthWebClient(std::shared_ptr<Http::IWebClient> inner, std::shared_ptr<IHalvexAuth> halvexAuth,
                        BackendHosts trustedHosts);

    void FetchResponse(const std::shared_ptr<Http::IRequest>& request) override;
    Engine::RoutineHandle FetchResponseAsync(std::shared_ptr<Http::IRequest> request) override;

private:
    void PrepareRequest(Http::IRequest& request) const;
    static Engine::Routine FetchResponseRoutine(std::shared_ptr<HalvexAuthWebClient> self,
                                                std::shared_ptr<Http::IRequest> request);

    std::shared_ptr<IHalvexAuth> _halvexAuth;
    BackendHosts _trustedHosts;
};

} // namespace Vellgate::Online
