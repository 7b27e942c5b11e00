#pragma once
// The in-app update status: it asks its bridge when made and again every
// time the app resumes, and keeps the last answer. A bridge that answers
// off the main thread goes through the dispatcher, so the status (and its
// onChanged) only ever changes on the main thread.

#include "core/values/EventVariable.h"
#include "engine/base/Event.h"
#include "online/IInAppUpdates.h"

#include <memory>

namespace Engine {
template <class T>
class TypeBuilder;
}
namespace Vellgate::Core::Timing {
class IDispatcher;
}

namespace Vellgate::Online {

class IInAppUpdateBridge;

class InAppUpdateService final : public IInAppUpdates {
public:
    // dispatcher null: the bridge's answer is taken on the thread it comes on.
    InAppUpdateService(std::shared_ptr<IInAppUpdateBridge> inAppUpdateBridge,
                       std::shared_ptr<Core::Timing::IDispatcher> dispatcher = nullptr);
    ~InAppUpdateService() override;

    const Core::Values::IEventVariable<InAppUpdateAvailability>& updateStatus() const override { return _updateStatus; }
    void CheckForUpdate() override;

    static void Reflect(Engine::TypeBuilder<InAppUpdateService>& t);

private:
    void OnUpdateAvailableResult(InAppUpdateAvailability status);

    std::shared_ptr<IInAppUpdateBridge> _inAppUpdateBridge;
    std::shared_ptr<Core::Timing::IDispatcher> _dispatcher;
    Core::Values::EventVariable<InAppUpdateAvailability> _updateStatus{InAppUpdateAvailability::Unknown};
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    Engine::Subscription _bridgeSubscription;
    Engine::Subscription _resumedSubscription;
};

} // namespace Vellgate::Online
