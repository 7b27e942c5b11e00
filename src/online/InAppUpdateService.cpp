/*
 * Keeps the latest bridge answer in _updateStatus. Checks start in the constructor and on each
 * resume; answers return through the bridge's event, pass through the dispatcher if one is alive,
 * and end in OnUpdateAvailableResult.
 */
#include "online/InAppUpdateService.h"

#include "core/app/ApplicationState.h"
#include "core/timing/IDispatcher.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "online/IInAppUpdateBridge.h"

namespace Vellgate::Online {

InAppUpdateService::InAppUpdateService(std::shared_ptr<IInAppUpdateBridge> inAppUpdateBridge,
                                       std::shared_ptr<Core::Timing::IDispatcher> dispatcher)
    : _inAppUpdateBridge(std::move(inAppUpdateBridge)), _dispatcher(std::move(dispatcher)) {
    if (!_inAppUpdateBridge) throw Engine::ArgumentNullError("inAppUpdateBridge");
    // Subscribed before the first CheckForUpdate, because a bridge may publish inside that call,
    // as InAppUpdateBridgeUnsupported does, and the answer would otherwise be missed.
    _bridgeSubscription = _inAppUpdateBridge->onUpdateAvailableResult().Subscribe(
        [this, alive = std::weak_ptr<bool>(_alive),
         dispatcher = std::weak_ptr<Core::Timing::IDispatcher>(_dispatcher)](InAppUpdateAvailability status) {
            if (auto target = dispatcher.lock()) {
                target->Invoke([this, alive, status] {
                    // Tested when the queued call runs, as the service may be gone by then.
                    if (!alive.expired()) OnUpdateAvailableResult(status);
                });
            } else if (!alive.expired()) {
                OnUpdateAvailableResult(status);
            }
        });
    CheckForUpdate();
    _resumedSubscription = Core::App::ApplicationState::resumed().Subscribe([this] { CheckForUpdate(); });
}

InAppUpdateService::~InAppUpdateService() {
    // Expires the weak references first, so answers still queued in the dispatcher do nothing.
    _alive.reset();
    _bridgeSubscription.Unsubscribe();
    _resumedSubscription.Unsubscribe();
}

void InAppUpdateService::CheckForUpdate() { _inAppUpdateBridge->CheckForUpdate(); }

void InAppUpdateService::OnUpdateAvailableResult(InAppUpdateAvailability status) { _updateStatus.setValue(status); }

void InAppUpdateService::Reflect(Engine::TypeBuilder<InAppUpdateService>& t) {
    t.Name("InAppUpdateService").Implements<IInAppUpdates>();
}

} // namespace Vellgate::Online
