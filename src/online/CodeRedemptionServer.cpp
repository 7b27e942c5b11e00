/*
 * Fetches the payload behind a redemption code and confirms its payout, each with one request to
 * the backend. The public calls check their arguments, build the request and start it; OnPayload
 * and OnConfirmation later judge the finished request, log what failed and pass the outcome to the
 * caller's handler. The base address, web client and serializer are set in the constructor and
 * shared by both paths. The class keeps no record of codes, so the order of the two calls is up to
 * the caller.
 */
#include "online/CodeRedemptionServer.h"

#include "engine/base/AsciiText.h"
#include "engine/base/Errors.h"
#include "engine/loop/Console.h"
#include "engine/reflect/TypeBuilder.h"
#include "online/BackendRequestExtensions.h"
#include "online/ServiceResponse.h"
#include "online/http/IRequest.h"
#include "online/http/IResponse.h"
#include "online/http/IWebClient.h"
#include "online/http/RequestExtensions.h"
#include "online/http/ResponseExtensions.h"
#include "online/http/UriExtensions.h"
#include "online/http/WebClientExtensions.h"
#include "persistence/serialization/IJsonSerializer.h"

namespace Vellgate::Online {

namespace {

void LogError(const std::string& message) { Engine::Console::LogError("[CodeRedemption] " + message); }

// Empty when the request failed without an exception, for example when the server simply answered
// with an error status.
std::string ExceptionText(const Http::IRequest& request) {
    return request.exception() ? Engine::DescribeException(request.exception()) : std::string();
}

// Both public calls run this first, so a bad argument throws straight to the caller, before a
// request exists and without the handler being called. The code is checked after trimming, so one
// that trims to nothing counts as missing, and the trimmed text is what gets sent.
std::string CheckedCode(const std::string& code, bool hasHandler) {
    std::string trimmed = Engine::AsciiText::Trim(code);
    if (trimmed.empty()) throw Engine::ArgumentNullError("code");
    if (!hasHandler) throw Engine::ArgumentNullError("handler");
    return trimmed;
}

// The byte buffer can be absent as well as empty; both count as no body.
bool HasBody(const Http::IResponse& response) { return response.bytes() && !response.bytes()->empty(); }

} // namespace

void CodePayoutConfirmation::Reflect(Engine::TypeBuilder<CodePayoutConfirmation>& t) {
    t.Name("CodePayoutConfirmation").Field("code", &CodePayoutConfirmation::code);
}

CodeRedemptionServer::CodeRedemptionServer(std::optional<Engine::Uri> baseUri,
                                           std::shared_ptr<Http::IWebClient> webClient,
                                           std::shared_ptr<Persistence::Serialization::IJsonSerializer> jsonSerializer)
    : _baseUri(baseUri ? *baseUri : Engine::Uri("https://invalid/")), _webClient(std::move(webClient)),
      _jsonSerializer(std::move(jsonSerializer)) {
    // The member initialisers have already run here, so the parameters of the moved pointers are
    // empty and the checks look at the members instead.
    if (!baseUri) throw Engine::ArgumentNullError("baseUri");
    if (!_jsonSerializer) throw Engine::ArgumentNullError("jsonSerializer");
    if (!_webClient) throw Engine::ArgumentNullError("webClient");
}

Engine::RoutineHandle CodeRedemptionServer::GetPayloadAsync(const std::string& code, const Engine::TypeInfo& type,
                                                            std::function<std::shared_ptr<void>()> make,
                                                            RawPayloadHandler handler) {
    const std::string trimmed = CheckedCode(code, static_cast<bool>(handler));
    const Engine::Uri uri =
        Http::UriExtensions::WithQueryParameter(Http::UriExtensions::Combine(_baseUri, ApiGetPayload), "code", trimmed);
    auto request = Http::WebClientExtensions::CreateGet(*_webClient, uri);
    // Only the address of the type is kept for the completion, so the TypeInfo has to outlive the
    // request.
    const Engine::TypeInfo* payloadType = &type;
    // The lambda holds a plain this, so the weak token has to be tested before any member is
    // touched. Once the server is gone the handler is not called at all.
    return Http::RequestExtensions::FetchResponseAsync(request, [this, alive = std::weak_ptr<const bool>(_alive),
                                                                 payloadType, make = std::move(make),
                                                                 handler = std::move(handler)](const auto& finished) {
        if (alive.expired()) return;
        OnPayload(*finished, *payloadType, make, handler);
    });
}

// Each path through this method calls the handler once, either with a payload and no text or with
// nullptr and the failure text. The later stages run only while failure is still empty.
void CodeRedemptionServer::OnPayload(const Http::IRequest& request, const Engine::TypeInfo& type,
                                     const std::function<std::shared_ptr<void>()>& make,
                                     const RawPayloadHandler& handler) const {
    const auto response = request.response();
    std::optional<std::string> failure;
    if (!request.isSuccessful()) {
        if (const auto error = BackendRequestExtensions::GetServiceError(request)) {
            // Message "Already used" with code 7 reaches the handler as "Already used, Errorcode:
            // 7".
            failure = error->message + ", Errorcode: " + std::to_string(error->code);
            LogError("GetPayloadAsync: Request failed: " + error->category + " error " + std::to_string(error->code) +
                     " - " + error->message);
        } else {
            failure = "Request failed: " + request.statusMessage();
            LogError("GetPayloadAsync: Request failed: " + request.statusMessage() +
                     "\nException: " + ExceptionText(request));
        }
        if (!response) {
            handler(nullptr, failure);
            return;
        }
    } else if (!response || !Http::ResponseExtensions::IsJson(*response)) {
        failure = "Response is not JSON.";
        LogError("GetPayloadAsync: " + *failure);
    }
    // An empty failure also means that response is not null, since a successful request without
    // one was given a failure above; the dereferences below rely on that.
    if (!failure) {
        if (!HasBody(*response)) {
            failure = "Empty response.";
            LogError("GetPayloadAsync: " + *failure);
        } else {
            // The envelope's result is the payload's own JSON as text; a
            // result that does not read as the payload is the same failure
            // as an envelope that does not parse.
            ServiceResponse<std::string> envelope;
            // Reading takes two steps: the envelope is parsed first, then its result text, say
            // {"coins":5}, is parsed again into the object that make() builds. make and type must
            // describe the same type, because the object travels as a void pointer and nothing
            // here can compare them.
            std::shared_ptr<void> payload;
            if (Http::ResponseExtensions::TryParseJson(*response, envelope, *_jsonSerializer) && envelope.result) {
                try {
                    payload = make();
                    _jsonSerializer->ReadJsonValue(type, payload.get(), *envelope.result);
                } catch (...) {
                    // An object that was only partly filled before the exception is dropped, so
                    // the handler never sees half a payload.
                    payload = nullptr;
                }
            }
            // The handler is called outside the try block, so an exception it throws is not
            // mistaken for a payload that could not be parsed.
            if (payload) {
                handler(std::move(payload), std::nullopt);
                return;
            }
            failure = "The payload could not be parsed.";
            LogError("GetPayloadAsync: " + *failure);
        }
    }
    handler(nullptr, failure);
}

Engine::RoutineHandle CodeRedemptionServer::PostPayoutConfirmationAsync(const std::string& code,
                                                                        PostPayoutConfirmationCompleteHandler handler) {
    const std::string trimmed = CheckedCode(code, static_cast<bool>(handler));
    auto request =
        Http::WebClientExtensions::CreatePost(*_webClient, Http::UriExtensions::Combine(_baseUri, ApiConfirmPayout));
    // The body is built from the trimmed code, so the payload request and the confirmation name a
    // code in the same form.
    Http::RequestExtensions::WithJsonContent(request, CodePayoutConfirmation{trimmed}, *_jsonSerializer);
    return Http::RequestExtensions::FetchResponseAsync(
        request, [this, alive = std::weak_ptr<const bool>(_alive), handler = std::move(handler)](const auto& finished) {
            if (!alive.expired()) OnConfirmation(*finished, handler);
        });
}

// The outcome is carried by message alone: as long as it is empty the confirmation counts as
// accepted.
void CodeRedemptionServer::OnConfirmation(const Http::IRequest& request,
                                          const PostPayoutConfirmationCompleteHandler& handler) const {
    const auto response = request.response();
    std::optional<std::string> message;
    if (!request.isSuccessful()) {
        if (const auto error = BackendRequestExtensions::GetServiceError(request)) {
            message = error->message;
            LogError("PostPayoutConfirmationAsync: Request failed: " + error->category + " error " +
                     std::to_string(error->code) + " - " + error->message);
        } else {
            message = "Request failed: " + request.statusMessage();
            LogError("PostPayoutConfirmationAsync: Request failed: " + request.statusMessage() +
                     "\nException: " + ExceptionText(request));
        }
        // Has to return here, because the checks further down dereference response.
        if (!response) {
            handler(false, message);
            return;
        }
    }
    if (!message && !Http::ResponseExtensions::IsJson(*response)) {
        message = "Response is not JSON.";
        LogError("PostPayoutConfirmationAsync: " + *message);
    }
    if (message && !HasBody(*response)) {
        message = "Empty response.";
        LogError("PostPayoutConfirmationAsync: " + *message);
    }
    // The two arguments cannot disagree: true comes without a text, false with one.
    handler(!message.has_value(), message);
}

void CodeRedemptionServer::Reflect(Engine::TypeBuilder<CodeRedemptionServer>& t) {
    t.Name("CodeRedemptionServer").Implements<ICodeRedemptionServer>();
}

} // namespace Vellgate::Online
