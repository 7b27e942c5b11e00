#pragma once
// The decorating client of the backend services: it checks a client
// information once and stamps every request it fetches with the client
// headers (HalvexHeader), the device's local time, the tags when there
// are any, and the device id when the request asks for it. A request to
// a host outside the backend domain is logged ("[HalvexBackend] ") and
// stamped all the same.
//
// Fails (construction, SetClientInfo): a null info is
// ArgumentNullError("clientInfo"); else ArgumentError ("clientInfo") with
// "appId must be lowercase alphanumeric.", "deviceLocale must not be null
// or empty.", "Invalid deviceLocale format: <locale>." or
// "deviceUtcOffset must be between -12:00 and 14:00".

#include "online/http/WebClientWrapper.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Vellgate::Online {

class IHalvexClientInfo;

class HalvexWebClient : public Http::WebClientWrapper {
public:
    // backendDomainSuffix includes its leading '.'.
    HalvexWebClient(std::shared_ptr<Http::IWebClient> webClient, std::shared_ptr<IHalvexClientInfo> clientInfo,
                    std::string backendDomainSuffix);

    void SetClientInfo(const std::shared_ptr<IHalvexClientInfo>& clientInfo);

    std::set<std::string>& tags();
    void setTags(std::set<std::string> tags) { _tags = std::move(tags); }
    const std::optional<std::string>& deviceId() const { return _deviceId; }
    void setDeviceId(std::optional<std::string> id) { _deviceId = std::move(id); }

    void FetchResponse(const std::shared_ptr<Http::IRequest>& request) override;
    Engine::RoutineHandle FetchResponseAsync(std::shared_ptr<Http::IRequest> request) override;

    const std::vector<std::pair<std::string, std::string>>& clientInfoHeaders() const { return _clientInfoHeaders; }

private:
    void PrepareRequest(Http::IRequest& request) const;

    std::vector<std::pair<std::string, std::string>> _clientInfoHeaders;
    std::optional<std::set<std::string>> _tags;
    std::optional<std::string> _deviceId;
    std::string _backendDomainSuffix;
};

} // namespace Vellgate::Online
