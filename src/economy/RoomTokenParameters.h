#pragma once
// Room tokens: hideout rooms are upgraded with them. Payable once some room
// of the room store is unlocked (as the unlock service reports it).
// InitializeType hands over the room store and the unlock service, resolved
// on first use.
//
// Fails: allowedToPayout before InitializeType throws InvalidOperationError.

#include "economy/CurrencyParameters.h"
#include "economy/IConditionalLoot.h"

namespace Vellgate::Hideout {
class RoomStore;
}

namespace Vellgate::Economy {

class IUnlockService;

class RoomTokenParameters final : public CurrencyParametersOf<RoomTokenParameters>, public IConditionalLoot {
public:
    bool allowedToPayout() const override;

    static void InitializeType(Engine::Provider<Hideout::RoomStore> rooms, Engine::Provider<IUnlockService> unlocks);
    static void ResetTypeForTests();
    static void Reflect(Engine::TypeBuilder<RoomTokenParameters>& t);
};

} // namespace Vellgate::Economy
