#pragma once
// A reward that unlocks the hideout room service of type TRoom. The room
// comes from the class-wide provider the composition root hands over
// (InitializeType) and is resolved on first use.
//
// Fails: without a provider the kind has nothing to unlock, which the base
// logs and pays nothing.

#include "economy/RoomUnlockLootParameters.h"
#include "engine/reflect/Provider.h"

#include <memory>

namespace Vellgate::Economy {

template <class TRoom>
class RoomUnlockLootParametersOf : public RoomUnlockLootParameters {
public:
    IUnlock* unlockable() const override {
        Room& room = TypeRoom();
        if (!room.instance && room.provider) room.instance = room.provider();
        return room.instance.get();
    }

    static void InitializeType(Engine::Provider<TRoom> room) { TypeRoom() = Room{std::move(room), nullptr}; }
    static void ResetTypeForTests() { TypeRoom() = Room{}; }

private:
    struct Room {
        Engine::Provider<TRoom> provider;
        std::shared_ptr<TRoom> instance;
    };
    static Room& TypeRoom() {
        static Room room;
        return room;
    }
};

} // namespace Vellgate::Economy
