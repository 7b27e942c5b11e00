#pragma once
// Backend helpers on requests: ask for the device id header, and read the
// server's Error from a failed request's envelope (none for a successful
// request, one without a response, or a body that does not parse).

#include "online/Error.h"

#include <memory>
#include <optional>

namespace Vellgate::Online::Http {
class IRequest;
}

namespace Vellgate::Online {

class BackendRequestExtensions {
public:
    BackendRequestExtensions() = delete;
    static std::shared_ptr<Http::IRequest> WithHalvexDeviceId(std::shared_ptr<Http::IRequest> request,
                                                              bool sendDeviceId);
    static std::optional<Error> GetServiceError(const Http::IRequest& request);
};

} // namespace Vellgate::Online
