#pragma once
// The client of the code-redemption service on the backend web client:
// GET "api/v1/code/payload?code=<code>" (the payload's own JSON is the
// text in the envelope's result) and POST "api/v1/code/confirm-payout"
// with {"code": <code>}. Failures are written to the console at error
// level with "[CodeRedemption] " (never the code itself) and handed to the
// handler as one text: "<message>, Errorcode: <code>" for a service error,
// "Request failed: <status>" for a failed exchange, "Response is not
// JSON.", "Empty response." or "The payload could not be parsed.".
//
// Fails: a null base address or serializer is ArgumentNullError ("baseUri",
// "jsonSerializer"); the calls fail as ICodeRedemptionServer says.

#include "engine/net/Uri.h"
#include "online/ICodeRedemptionServer.h"

#include <memory>
#include <optional>

namespace Engine {
class Routine;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Persistence::Serialization {
class IJsonSerializer;
}

namespace Vellgate::Online::Http {
class IRequest;
class IWebClient;
} // namespace Vellgate::Online::Http

namespace Vellgate::Online {

// The confirmation's body.
struct CodePayoutConfirmation {
    std::string code;
    static void Reflect(Engine::TypeBuilder<CodePayoutConfirmation>& t);
};

class CodeRedemptionServer final : public ICodeRedemptionServer {
public:
    static constexpr const char* ApiGetPayload = "api/v1/code/payload";
    static constexpr const char* ApiConfirmPayout = "api/v1/code/confirm-payout";

    CodeRedemptionServer(std::optional<Engine::Uri> baseUri, std::shared_ptr<Http::IWebClient> webClient,
                         std::shared_ptr<Persistence::Serialization::IJsonSerializer> jsonSerializer);

    using ICodeRedemptionServer::GetPayloadAsync;
    Engine::RoutineHandle GetPayloadAsync(const std::string& code, const Engine::TypeInfo& type,
                                          std::function<std::shared_ptr<void>()> make,
                                          RawPayloadHandler handler) override;
    Engine::RoutineHandle PostPayoutConfirmationAsync(const std::string& code,
                                                      PostPayoutConfirmationCompleteHandler handler) override;

    const Engine::Uri& baseUri() const { return _baseUri; }

    static void Reflect(Engine::TypeBuilder<CodeRedemptionServer>& t);

private:
    void OnPayload(const Http::IRequest& request, const Engine::TypeInfo& type,
                   const std::function<std::shared_ptr<void>()>& make, const RawPayloadHandler& handler) const;
    void OnConfirmation(const Http::IRequest& request, const PostPayoutConfirmationCompleteHandler& handler) const;

    Engine::Uri _baseUri;
    std::shared_ptr<Http::IWebClient> _webClient;
    std::shared_ptr<Persistence::Serialization::IJsonSerializer> _jsonSerializer;
    // A request still running when the server goes answers nobody: its
    // completion checks this token instead of reaching a freed server.
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

} // namespace Vellgate::Online
