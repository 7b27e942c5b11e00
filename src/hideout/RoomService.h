#pragma once
// The hideout-wide state beside the rooms: whether the hideout itself is
// unlocked (its own unlock key) and whether it was newly unlocked (a saved
// flag, set when the hideout's unlock arrives and cleared when the hideout
// page gains focus), with the hideout-unlocked badge turned on with it. The
// rooms reach the save and the unlock service through it.
//
// Listens to the unlock service's onUnlocked for its own key; other unlocks
// are ignored.
//
// Fails: a null save or unlock service is an ArgumentNullError for "save"
// or "unlockService". Without an unlock key the hideout stays locked.

#include "engine/base/Event.h"

#include <memory>

namespace Engine {
template <class T>
class TypeBuilder;
}
namespace Vellgate::Core::Values {
class BreadcrumbOverride;
}
namespace Vellgate::Economy {
class IUnlock;
class IUnlockService;
} // namespace Vellgate::Economy

namespace Vellgate::Hideout {

class IHideoutRoomSaveData;

class RoomService final {
public:
    RoomService(std::shared_ptr<IHideoutRoomSaveData> save, std::shared_ptr<Economy::IUnlockService> unlockService,
                Economy::IUnlock* unlockKey, Core::Values::BreadcrumbOverride* hideoutUnlockedBreadcrumb);
    RoomService(const RoomService&) = delete;
    RoomService& operator=(const RoomService&) = delete;

    bool isUnlocked() const;
    bool newlyUnlocked() const;
    // Sets the saved newly-unlocked flag and turns the hideout-unlocked badge on.
    void RoomServiceUnlocked();
    // Clears the saved newly-unlocked flag.
    void HideoutSeen();

    IHideoutRoomSaveData& save() const { return *_save; }
    Economy::IUnlockService& unlockService() const { return *_unlockService; }

    static void Reflect(Engine::TypeBuilder<RoomService>& t);

private:
    std::shared_ptr<IHideoutRoomSaveData> _save;
    std::shared_ptr<Economy::IUnlockService> _unlockService;
    Economy::IUnlock* _unlockKey;
    Core::Values::BreadcrumbOverride* _hideoutUnlockedBreadcrumb;
    Engine::Subscription _unlocked;
};

} // namespace Vellgate::Hideout
