/*
 * Lets upgrade tokens drop only once the workshop room is unlocked. The room and the unlock
 * service come from shared lazy holders that InitializeType fills, and the answer is asked afresh
 * on each call, so nothing has to be updated when the room opens.
 */
#include "economy/UpgradeTokenParameters.h"

#include "core/injection/LazyService.h"
#include "economy/records/IUnlockService.h"
#include "engine/reflect/TypeBuilder.h"
#include "hideout/WorkshopRoom.h"

namespace Vellgate::Economy {

namespace {
struct Services {
    Core::Injection::LazyService<Hideout::WorkshopRoom> workshop;
    Core::Injection::LazyService<IUnlockService> unlocks;
};
Services& UpgradeTokenServices() {
    static Services services;
    return services;
}
} // namespace

bool UpgradeTokenParameters::allowedToPayout() const {
    auto& services = UpgradeTokenServices();
    // The workshop is fetched first, so with neither service set the error names the workshop
    // room.
    const Hideout::WorkshopRoom& workshop = services.workshop.Get("UpgradeTokenParameters has no workshop room yet.");
    return services.unlocks.Get("UpgradeTokenParameters has no unlock service yet.").IsUnlocked(workshop);
}

void UpgradeTokenParameters::InitializeType(Engine::Provider<Hideout::WorkshopRoom> workshop,
                                            Engine::Provider<IUnlockService> unlocks) {
    // Both holders are replaced together, which keeps the room and the unlock service from
    // different set-ups from being mixed.
    UpgradeTokenServices() = {{std::move(workshop), nullptr}, {std::move(unlocks), nullptr}};
}

// Empties both holders, so a later test has to provide its own services.
void UpgradeTokenParameters::ResetTypeForTests() { UpgradeTokenServices() = {}; }

void UpgradeTokenParameters::Reflect(Engine::TypeBuilder<UpgradeTokenParameters>& t) {
    t.Name("UpgradeTokenParameters")
        .Base<CurrencyParameters>()
        .Implements<IConditionalLoot>()
        .Method("InitializeType", &UpgradeTokenParameters::InitializeType);
}

} // namespace Vellgate::Economy
