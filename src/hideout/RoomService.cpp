/*
 * Keeps the hideout's own unlock state next to a saved newly-unlocked flag. The constructor
 * subscribes to the unlock service, and the matching unlock sets the flag and turns on the badge;
 * HideoutSeen later clears the flag. Whether the hideout is unlocked is asked of the service each
 * time, never read from that flag.
 */
#include "hideout/RoomService.h"

#include "core/values/BreadcrumbOverride.h"
#include "economy/records/IUnlockService.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "hideout/IHideoutRoomSaveData.h"

namespace Vellgate::Hideout {

RoomService::RoomService(std::shared_ptr<IHideoutRoomSaveData> save,
                         std::shared_ptr<Economy::IUnlockService> unlockService, Economy::IUnlock* unlockKey,
                         Core::Values::BreadcrumbOverride* hideoutUnlockedBreadcrumb)
    : _save(std::move(save)), _unlockService(std::move(unlockService)), _unlockKey(unlockKey),
      _hideoutUnlockedBreadcrumb(hideoutUnlockedBreadcrumb) {
    // The members are tested because the parameters have already been moved from.
    if (!_save) throw Engine::ArgumentNullError("save");
    if (!_unlockService) throw Engine::ArgumentNullError("unlockService");
    _unlocked = _unlockService->onUnlocked().Subscribe([this](Economy::IUnlock& unlock) {
        // The unlock is matched by address, so it must be the very object given as the key.
        if (_unlockKey && &unlock == _unlockKey) RoomServiceUnlocked();
    });
}

bool RoomService::isUnlocked() const { return _unlockKey && _unlockService->IsUnlocked(*_unlockKey); }

bool RoomService::newlyUnlocked() const { return _save->newlyUnlocked(); }

void RoomService::RoomServiceUnlocked() {
    _save->setNewlyUnlocked(true);
    if (_hideoutUnlockedBreadcrumb) _hideoutUnlockedBreadcrumb->setEnabled(true);
}

// Only the flag is cleared here; the badge is not touched.
void RoomService::HideoutSeen() { _save->setNewlyUnlocked(false); }

void RoomService::Reflect(Engine::TypeBuilder<RoomService>& t) { t.Name("RoomService"); }

} // namespace Vellgate::Hideout
