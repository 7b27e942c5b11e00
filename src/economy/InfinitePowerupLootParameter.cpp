/*
 * Pays out a timed, unlimited powerup by following a chain: the inner reward's kind gives a
 * powerup type, the reference table turns that type into a row, and the row's powerup name goes to
 * the infinite-powerup service. The service and the table are held per type, not per reward, so
 * InitializeType has to supply both providers before the first payout.
 */
#include "economy/InfinitePowerupLootParameter.h"

#include "core/injection/LazyService.h"
#include "core/logging/Log.h"
#include "economy/IPowerupTypeData.h"
#include "engine/base/TimeSpan.h"
#include "engine/reflect/TypeBuilder.h"
#include "interactables/IInfinitePowerupService.h"
#include "interactables/PowerupReferenceCollection.h"
#include "interactables/PowerupReferences.h"

namespace Vellgate::Economy {

namespace {
Core::Injection::LazyService<Interactables::IInfinitePowerupService>& Powerups() {
    static Core::Injection::LazyService<Interactables::IInfinitePowerupService> powerups;
    return powerups;
}
Core::Injection::LazyService<Interactables::PowerupReferences>& References() {
    static Core::Injection::LazyService<Interactables::PowerupReferences> references;
    return references;
}
} // namespace

// The source is not used. Both lookups that can fail come before the activation, so a payout that
// answers none has started nothing.
std::optional<Loot> InfinitePowerupLootParameter::Payout(const Loot& loot, std::string_view) {
    // The cast goes sideways from the reward kind to an interface it may also implement, and gives
    // null when it does not. A missing inner kind ends in the same null.
    const auto* powerup =
        _powerupLoot.parameters() ? dynamic_cast<const IPowerupTypeData*>(_powerupLoot.parameters()) : nullptr;
    // Nothing is granted, so nothing is reported as paid.
    if (!powerup) {
        ClassLog().Error("Attempted to pay out " + name() + ", but its powerup reward names no powerup.");
        return std::nullopt;
    }
    auto& service = Powerups().Get("InfinitePowerupLootParameter has no infinite-powerup service yet.");
    auto& references = References().Get("InfinitePowerupLootParameter has no powerup references yet.");
    const auto* row = references.GetPowerupReferenceFromPowerupType(powerup->powerupType());
    if (!row) {
        ClassLog().Error("Attempted to pay out " + name() + ", but its powerup has no reference row.");
        return std::nullopt;
    }
    // The duration comes from the inner reward: with an inner amount of 2, paying a loot of amount
    // 5 still activates 2 hours. The outer loot is then returned unchanged as what was paid.
    service.ActivateInfiniteDuration(row->powerupName, Engine::TimeSpan::FromHours(_powerupLoot.amount()));
    return loot;
}

// The plural flag is ignored, so the inner kind is asked for its singular name. Without an inner
// kind the base class's name is used.
std::string InfinitePowerupLootParameter::GetName(bool) const {
    return _powerupLoot.parameters() ? _powerupLoot.parameters()->GetName(false) : LootParameters::GetName(false);
}

// Replaces both holders whole, so a second call puts new providers in place of the earlier ones.
void InfinitePowerupLootParameter::InitializeType(
    Engine::Provider<Interactables::IInfinitePowerupService> infinitePowerups,
    Engine::Provider<Interactables::PowerupReferences> powerupReferences) {
    Powerups() = {std::move(infinitePowerups), nullptr};
    References() = {std::move(powerupReferences), nullptr};
}

// Empties both holders, so providers set by one test do not carry over into the next.
void InfinitePowerupLootParameter::ResetTypeForTests() {
    Powerups() = {};
    References() = {};
}

void InfinitePowerupLootParameter::Reflect(Engine::TypeBuilder<InfinitePowerupLootParameter>& t) {
    t.Name("InfinitePowerupLootParameter")
        .Base<LootParameters>()
        .Field("_powerupLoot", &InfinitePowerupLootParameter::_powerupLoot)
        .Method("InitializeType", &InfinitePowerupLootParameter::InitializeType);
}

} // namespace Vellgate::Economy
