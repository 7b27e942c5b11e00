/*
 * Connects unlock rewards to the live powerup objects of the handler. The template's powerup()
 * finds the object of its class through Handler(), and the base class builds on that one lookup:
 * unlockable, powerupType and Payout all go through it. The handler provider is shared by all
 * kinds and is set by InitializeType; until then the lookup gives null.
 */
#include "economy/PowerupUnlockLootParameters.h"

#include "economy/Loot.h"
#include "engine/reflect/TypeBuilder.h"
#include "interactables/CoinMagnetPowerup.h"
#include "interactables/CoinMultiplierPowerup.h"
#include "interactables/DoubleJumpPowerup.h"
#include "interactables/DroneRidePowerup.h"
#include "interactables/PowerGlovesPowerup.h"
#include "interactables/PowerupHandler.h"
#include "interactables/PowerupReferences.h"
#include "interactables/ScoreBoostPowerup.h"
#include "interactables/ShieldPowerup.h"
#include "interactables/SlowFallPowerup.h"
#include "interactables/SpeedSuitPowerup.h"

namespace Vellgate::Economy {

namespace {
Engine::Provider<Interactables::PowerupHandler>& HandlerProvider() {
    static Engine::Provider<Interactables::PowerupHandler> provider;
    return provider;
}
} // namespace

void PowerupUnlockLootParametersBase::InitializeType(Engine::Provider<Interactables::PowerupHandler> powerupHandler) {
    HandlerProvider() = std::move(powerupHandler);
}

// The shared pointer that the provider returns is released on return, so the raw pointer is valid
// only while another owner keeps the handler alive. Fetch it again for each use and do not store
// it.
Interactables::PowerupHandler* PowerupUnlockLootParametersBase::Handler() {
    const auto& provider = HandlerProvider();
    return provider ? provider().get() : nullptr;
}

IUnlock* PowerupUnlockLootParametersBase::unlockable() const { return powerup(); }

// None doubles as "not found yet". A successful lookup is kept in the mutable field, while a
// failed one leaves None, so the next call tries again, for example once the handler has been
// provided.
Interactables::PowerupType PowerupUnlockLootParametersBase::powerupType() const {
    if (_powerupType != Interactables::PowerupType::None) return _powerupType;
    // The table is default-constructed once and shared by all instances; it does not come from a
    // provider. Its rows are searched by the powerup's lower-case name.
    static const Interactables::PowerupReferences references;
    if (const Interactables::Powerup* own = powerup())
        if (const auto* row = references.GetPowerupReferenceFromPowerupName(own->lowerCaseName()))
            _powerupType = row->powerupType;
    return _powerupType;
}

std::optional<Loot> PowerupUnlockLootParametersBase::Payout(const Loot& loot, std::string_view source) {
    // Cleared before the base pays out, so code that reacts to the unlock already finds the
    // powerup marked as unseen.
    if (Interactables::Powerup* own = powerup()) own->seenAsUnlocked = false;
    return UnlockableLootParameters::Payout(loot, source);
}

void PowerupUnlockLootParametersBase::Reflect(Engine::TypeBuilder<PowerupUnlockLootParametersBase>& t) {
    t.Name("PowerupUnlockLootParametersBase")
        .Base<UnlockableLootParameters>()
        .Implements<IPowerupTypeData>()
        .Method("InitializeType", &PowerupUnlockLootParametersBase::InitializeType);
}

// The type of found tells TryGetPowerup which class to look for. A missing handler and a failed
// search both give null.
template <class TPowerup>
Interactables::Powerup* PowerupUnlockLootParameters<TPowerup>::powerup() const {
    Interactables::PowerupHandler* handler = Handler();
    TPowerup* found = nullptr;
    return handler && handler->TryGetPowerup(found) ? found : nullptr;
}

// The body of powerup() is visible in this source file alone, so the template is instantiated here
// for each kind. A reward for a further powerup class needs its own line, or it fails to link.
template class PowerupUnlockLootParameters<Interactables::CoinMagnetPowerup>;
template class PowerupUnlockLootParameters<Interactables::CoinMultiplierPowerup>;
template class PowerupUnlockLootParameters<Interactables::DoubleJumpPowerup>;
template class PowerupUnlockLootParameters<Interactables::DroneRidePowerup>;
template class PowerupUnlockLootParameters<Interactables::PowerGlovesPowerup>;
template class PowerupUnlockLootParameters<Interactables::ScoreBoostPowerup>;
template class PowerupUnlockLootParameters<Interactables::ShieldPowerup>;
template class PowerupUnlockLootParameters<Interactables::SlowFallPowerup>;
template class PowerupUnlockLootParameters<Interactables::SpeedSuitPowerup>;

} // namespace Vellgate::Economy
