/*
 * Tells the unlocking reward which object it unlocks by asking a type-wide provider for the
 * micro-mission service. Nothing is cached, so a replaced provider takes effect at the next call.
 */
#include "economy/MicroMissionUnlockLootParameters.h"

#include "economy/IMicroMissions.h"
#include "economy/records/IUnlock.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy {

namespace {
Engine::Provider<IMicroMissions>& MissionsProvider() {
    static Engine::Provider<IMicroMissions> provider;
    return provider;
}
} // namespace

void MicroMissionUnlockLootParameters::InitializeType(Engine::Provider<IMicroMissions> microMissions) {
    MissionsProvider() = std::move(microMissions);
}

IUnlock* MicroMissionUnlockLootParameters::unlockable() const {
    const auto& provider = MissionsProvider();
    // Null is the answer without a provider, without a service, or when the service does not
    // implement IUnlock. The pointer carries no ownership, so something else must keep the service
    // alive.
    return provider ? dynamic_cast<IUnlock*>(provider().get()) : nullptr;
}

void MicroMissionUnlockLootParameters::Reflect(Engine::TypeBuilder<MicroMissionUnlockLootParameters>& t) {
    t.Name("MicroMissionUnlockLootParameters")
        .Base<UnlockableLootParameters>()
        .Method("InitializeType", &MicroMissionUnlockLootParameters::InitializeType);
}

} // namespace Vellgate::Economy
