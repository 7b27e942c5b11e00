/*
 * Passes a device-id choice on to a request, and turns a finished, failed request into the
 * backend's Error, which can be printed and described for reflection. GetServiceError reads the
 * stored response only, so it belongs after the exchange has ended; CodeRedemptionServer uses its
 * empty result as the sign to fall back to the status message.
 */
#include "online/BackendRequestExtensions.h"

#include "engine/reflect/TypeBuilder.h"
#include "online/HalvexHeader.h"
#include "online/ServiceResponse.h"
#include "online/http/IRequest.h"
#include "online/http/IResponse.h"
#include "online/http/ResponseExtensions.h"
#include "persistence/serialization/Value.h"

namespace Vellgate::Online {

std::shared_ptr<Http::IRequest> BackendRequestExtensions::WithHalvexDeviceId(std::shared_ptr<Http::IRequest> request,
                                                                             bool sendDeviceId) {
    request->SetOption(HalvexHeader::SendHalvexDeviceIdOption, sendDeviceId);
    return request;
}

std::optional<Error> BackendRequestExtensions::GetServiceError(const Http::IRequest& request) {
    if (request.isSuccessful()) return std::nullopt;
    const auto response = request.response();
    if (!response) return std::nullopt;
    ServiceResponse<Persistence::Serialization::Value> envelope;
    if (!Http::ResponseExtensions::TryParse(*response, envelope)) return std::nullopt;
    return envelope.error;
}

// Category "Http", code 404 and message "Not found" give "Http error 404: Not found".
std::string Error::ToString() const {
    std::string text = category + " error " + std::to_string(code) + ": " + message;
    if (exception) text += " (" + *exception + ")";
    return text;
}

void Error::Reflect(Engine::TypeBuilder<Error>& t) {
    t.Name("Error")
        .Field("category", &Error::category)
        .Field("code", &Error::code)
        .Field("message", &Error::message)
        .Field("exception", &Error::exception)
        .Field("info", &Error::info);
}

} // namespace Vellgate::Online
