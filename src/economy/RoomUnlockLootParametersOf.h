#pragma once
// A reward that unlocks the hideout room service of type TRoom. The room
// comes from the class-wide provider the composition root hands over
// (InitializeType) and is resolved on first use.
//
// Fails: without a provider the kind has nothing to unlock, which the base
// logs and pays nothing.

#include "core/injection/LazyService.h"
#include "economy/RoomUnlockLootParameters.h"
#include "engine/reflect/Provider.h"

#include <memory>
#include <utility>

namespace Vellgate::Economy {

template <class TRoom>
class RoomUnlockLootParametersOf : public RoomUnlockLootParameters {
public:
    IUnlock* unlockable() const override { return TypeRoom().TryGet(); }

    static void InitializeType(Engine::Provider<TRoom> room) { TypeRoom() = {std::move(room), nullptr}; }
    static void ResetTypeForTests() { TypeRoom() = {}; }

private:
    static Core::Injection::LazyService<TRoom>& TypeRoom() {
        static Core::Injection::LazyService<TRoom> room;
        return room;
    }
};

} // namespace Vellgate::Economy
