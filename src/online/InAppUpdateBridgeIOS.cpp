/*
 * Asks the store lookup for the app's version and publishes whether an update is available.
 * CheckForUpdate builds the address from the online settings and sends a GET; the reply comes back
 * through a callback to OnLookup, which parses it into an IosStoreResponse and publishes at most
 * one result. Every early return is silent, so a subscriber hears nothing rather than an error.
 */
#include "online/InAppUpdateBridgeIOS.h"

#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "online/IOnlineSettings.h"
#include "online/SettingsData.h"
#include "online/http/IRequest.h"
#include "online/http/IResponse.h"
#include "online/http/RequestExtensions.h"
#include "online/http/ResponseExtensions.h"
#include "online/http/UriExtensions.h"
#include "online/http/WebClientExtensions.h"

namespace Vellgate::Online {

void InAppUpdateBridgeIOS::IosStoreResult::Reflect(Engine::TypeBuilder<IosStoreResult>& t) {
    t.Name("InAppUpdateBridgeIOS.IosStoreResult").Field("version", &IosStoreResult::version);
}

void InAppUpdateBridgeIOS::IosStoreResponse::Reflect(Engine::TypeBuilder<IosStoreResponse>& t) {
    t.Name("InAppUpdateBridgeIOS.IosStoreResponse")
        .Field("resultCount", &IosStoreResponse::resultCount)
        .Field("results", &IosStoreResponse::results);
}

InAppUpdateBridgeIOS::InAppUpdateBridgeIOS(std::shared_ptr<IOnlineSettings<SettingsData>> onlineSettings,
                                           std::shared_ptr<Persistence::Serialization::IJsonSerializer> jsonSerializer,
                                           std::shared_ptr<Http::IWebClient> webClient, std::string bundleId,
                                           std::string appVersion)
    : _onlineSettings(std::move(onlineSettings)), _jsonSerializer(std::move(jsonSerializer)),
      _webClient(std::move(webClient)), _bundleId(std::move(bundleId)), _appVersion(std::move(appVersion)) {
    if (!_onlineSettings) throw Engine::ArgumentNullError("onlineSettings");
    if (!_jsonSerializer) throw Engine::ArgumentNullError("jsonSerializer");
    if (!_webClient) throw Engine::ArgumentNullError("webClient");
}

void InAppUpdateBridgeIOS::CheckForUpdate() {
    // Settings without newUpdateData fall back to a default-built NewUpdateData, whose address
    // comes from SettingsDefaults.
    const SettingsData& data = _onlineSettings->data();
    const std::string address =
        data.newUpdateData ? data.newUpdateData->inAppUpdateUrlIOS : NewUpdateData().inAppUpdateUrlIOS;
    // Filled inside the try and dereferenced only after it, since the catch returns.
    std::optional<Engine::Uri> uri;
    try {
        uri = Http::UriExtensions::WithQueryParameter(Engine::Uri(address), "bundleId", _bundleId);
    } catch (const Engine::FormatError&) {
        // A lookup address that is no address has no answer, like a failed lookup.
        return;
    }
    auto request = Http::WebClientExtensions::CreateGet(*_webClient, *uri);
    // The callback holds only a weak reference to _alive, so a reply that arrives after the bridge
    // is destroyed finds it expired and does not touch this.
    Http::RequestExtensions::FetchResponseAsync(request,
                                                [this, alive = std::weak_ptr<bool>(_alive)](const auto& finished) {
                                                    if (!alive.expired()) OnLookup(*finished);
                                                });
}

void InAppUpdateBridgeIOS::OnLookup(const Http::IRequest& request) {
    if (!request.isSuccessful() || !request.response()) return;
    IosStoreResponse answer;
    if (!Http::ResponseExtensions::TryParseJson(*request.response(), answer, *_jsonSerializer)) return;
    // The list may be absent as well as empty; both must be ruled out before front() is called.
    // resultCount is not consulted.
    if (!answer.results || answer.results->empty()) return;
    const std::optional<std::string>& version = answer.results->front().version;
    // Plain text equality, with no ordering of versions: for app version "1.4.0", a store text of
    // "1.4.0" gives UpdateNotAvailable, while "1.4" or a missing version gives UpdateAvailable.
    _onUpdateAvailableResult.Publish(version && *version == _appVersion ? InAppUpdateAvailability::UpdateNotAvailable
                                                                        : InAppUpdateAvailability::UpdateAvailable);
}

void InAppUpdateBridgeIOS::Reflect(Engine::TypeBuilder<InAppUpdateBridgeIOS>& t) {
    t.Name("InAppUpdateBridgeIOS").Implements<IInAppUpdateBridge>();
}

} // namespace Vellgate::Online
