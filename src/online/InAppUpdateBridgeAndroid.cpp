/*
 * Hands update checks to the plug-in and turns the numbers it answers with into events.
 */
#include "online/InAppUpdateBridgeAndroid.h"

#include "engine/platform/InAppUpdatePlugin.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Online {

InAppUpdateBridgeAndroid::InAppUpdateBridgeAndroid(Engine::PlatformJournal& journal, Engine::PlatformScript& script,
                                                   Engine::IExecutor& pluginThread) {
    _nativeBridge = std::make_unique<Engine::InAppUpdatePlugin>(
        journal, script, pluginThread, [this, alive = std::weak_ptr<bool>(_alive)](std::int32_t value) {
            // The weak reference does not keep _alive up, so an answer that arrives after the
            // destructor reset it is dropped without touching this object.
            if (!alive.expired()) OnUpdateAvailabilityResult(value);
        });
    _nativeBridge->setDebugLogsEnabled(EnableDebugLogs);
}

InAppUpdateBridgeAndroid::~InAppUpdateBridgeAndroid() { _alive.reset(); }

void InAppUpdateBridgeAndroid::CheckForUpdate() { _nativeBridge->CheckForUpdate(); }

void InAppUpdateBridgeAndroid::OnUpdateAvailabilityResult(std::int32_t value) {
    // The defined values have a gap at 3, so they are listed one by one; a range test from 0 to 4
    // would publish an undefined status.
    switch (value) {
    case 0:
    case 1:
    case 2:
    case 4:
        _onUpdateAvailableResult.Publish(static_cast<InAppUpdateAvailability>(value));
        break;
    default:
        break;
    }
}

void InAppUpdateBridgeAndroid::Reflect(Engine::TypeBuilder<InAppUpdateBridgeAndroid>& t) {
    t.Name("InAppUpdateBridgeAndroid").Implements<IInAppUpdateBridge>();
}

} // namespace Vellgate::Online
