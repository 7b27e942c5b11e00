#pragma once
// The update check against the store's version lookup: GET the lookup
// address of the online settings (newUpdateData.inAppUpdateUrlIOS) with
// "bundleId", and compare the first result's version text with the app's.
// Any difference is UpdateAvailable (also an older store version), equal
// texts UpdateNotAvailable. A failed request, an unreadable answer or one
// without results answers nothing.

#include "online/IInAppUpdateBridge.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}
namespace Vellgate::Persistence::Serialization {
class IJsonSerializer;
}
namespace Vellgate::Online::Http {
class IRequest;
class IWebClient;
} // namespace Vellgate::Online::Http

namespace Vellgate::Online {

template <class T>
class IOnlineSettings;
struct SettingsData;

class InAppUpdateBridgeIOS final : public IInAppUpdateBridge {
public:
    struct IosStoreResult {
        std::optional<std::string> version;
        static void Reflect(Engine::TypeBuilder<IosStoreResult>& t);
    };
    struct IosStoreResponse {
        std::int32_t resultCount = 0;
        std::optional<std::vector<IosStoreResult>> results;
        static void Reflect(Engine::TypeBuilder<IosStoreResponse>& t);
    };

    InAppUpdateBridgeIOS(std::shared_ptr<IOnlineSettings<SettingsData>> onlineSettings,
                         std::shared_ptr<Persistence::Serialization::IJsonSerializer> jsonSerializer,
                         std::shared_ptr<Http::IWebClient> webClient, std::string bundleId, std::string appVersion);

    void CheckForUpdate() override;
    Engine::EventView<InAppUpdateAvailability> onUpdateAvailableResult() override {
        return _onUpdateAvailableResult.view();
    }

    static void Reflect(Engine::TypeBuilder<InAppUpdateBridgeIOS>& t);

private:
    void OnLookup(const Http::IRequest& request);

    std::shared_ptr<IOnlineSettings<SettingsData>> _onlineSettings;
    std::shared_ptr<Persistence::Serialization::IJsonSerializer> _jsonSerializer;
    std::shared_ptr<Http::IWebClient> _webClient;
    std::string _bundleId;
    std::string _appVersion;
    Engine::Event<InAppUpdateAvailability> _onUpdateAvailableResult;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Vellgate::Online
