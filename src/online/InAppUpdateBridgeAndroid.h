#pragma once
// The update check through the store's in-app update plug-in. The
// plug-in answers on a thread of its own; the bridge raises
// onUpdateAvailableResult there, for the defined statuses only (0, 1, 2,
// 4); any other number is ignored. Consumers that need the main thread
// hand over themselves (InAppUpdateService does).

#include "online/IInAppUpdateBridge.h"

#include <cstdint>
#include <memory>

namespace Engine {
class IExecutor;
class InAppUpdatePlugin;
class PlatformJournal;
class PlatformScript;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Online {

class InAppUpdateBridgeAndroid final : public IInAppUpdateBridge {
public:
    static constexpr bool EnableDebugLogs = false;

    InAppUpdateBridgeAndroid(Engine::PlatformJournal& journal, Engine::PlatformScript& script,
                             Engine::IExecutor& pluginThread);
    ~InAppUpdateBridgeAndroid() override;

    void CheckForUpdate() override;
    Engine::EventView<InAppUpdateAvailability> onUpdateAvailableResult() override {
        return _onUpdateAvailableResult.view();
    }

    static void Reflect(Engine::TypeBuilder<InAppUpdateBridgeAndroid>& t);

private:
    void OnUpdateAvailabilityResult(std::int32_t value);

    Engine::Event<InAppUpdateAvailability> _onUpdateAvailableResult;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    std::unique_ptr<Engine::InAppUpdatePlugin> _nativeBridge;
};

} // namespace Vellgate::Online
