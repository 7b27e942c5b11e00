#pragma once
// The update check of platforms without a store check: every check
// answers Unsupported at once.

#include "online/IInAppUpdateBridge.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Online {

class InAppUpdateBridgeUnsupported final : public IInAppUpdateBridge {
public:
    void CheckForUpdate() override { _onUpdateAvailableResult.Publish(InAppUpdateAvailability::Unsupported); }
    Engine::EventView<InAppUpdateAvailability> onUpdateAvailableResult() override {
        return _onUpdateAvailableResult.view();
    }

    static void Reflect(Engine::TypeBuilder<InAppUpdateBridgeUnsupported>& t);

private:
    Engine::Event<InAppUpdateAvailability> _onUpdateAvailableResult;
};

} // namespace Vellgate::Online
