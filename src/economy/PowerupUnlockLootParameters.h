#pragma once
// The rewards that unlock one powerup: paying clears the powerup's
// seenAsUnlocked flag (so the menus show it as new, even when it was
// unlocked before) and then unlocks it as every unlock reward does, with
// the feature-unlock event only when the unlock is new. powerupType is the
// reference-table type of the powerup, found once and kept. The powerup
// handler comes through InitializeType.
//
// A kind whose powerup the handler does not hold has no unlockable (the
// payout logs it and pays nothing) and answers the type None.

#include "economy/IPowerupTypeData.h"
#include "economy/UnlockableLootParameters.h"
#include "engine/reflect/Provider.h"

namespace Vellgate::Interactables {
class Powerup;
class PowerupHandler;
} // namespace Vellgate::Interactables

namespace Vellgate::Economy {

class PowerupUnlockLootParametersBase : public UnlockableLootParameters, public IPowerupTypeData {
public:
    IUnlock* unlockable() const override;
    Interactables::PowerupType powerupType() const override;
    std::optional<Loot> Payout(const Loot& loot, std::string_view source) override;

    static void InitializeType(Engine::Provider<Interactables::PowerupHandler> powerupHandler);
    static void Reflect(Engine::TypeBuilder<PowerupUnlockLootParametersBase>& t);

protected:
    static Interactables::PowerupHandler* Handler();
    // The handler's powerup of this kind's class, or null.
    virtual Interactables::Powerup* powerup() const = 0;

private:
    mutable Interactables::PowerupType _powerupType = Interactables::PowerupType::None;
};

template <class TPowerup>
class PowerupUnlockLootParameters : public PowerupUnlockLootParametersBase {
protected:
    Interactables::Powerup* powerup() const override;
};

} // namespace Vellgate::Economy
