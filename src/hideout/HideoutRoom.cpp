/*
 * Carries a room through loading, unlocking and upgrading, with its level and saved flags read
 * from the hideout save at each access instead of being copied into the room. Each of the three
 * paths ends its work on the level with ApplyLevel, which the derived room supplies. Both the
 * upgrade check and the purchase look at the record one above the current level. The analytics
 * services are one static pair for all rooms, while the seen and forced-locked flags belong to the
 * single object.
 */
#include "hideout/HideoutRoom.h"

#include "core/injection/LazyService.h"
#include "core/logging/Log.h"
#include "core/values/BreadcrumbOverride.h"
#include "economy/records/IPlayerCurrencySnapshotAnalytics.h"
#include "economy/records/IUnlockService.h"
#include "engine/base/Errors.h"
#include "hideout/CurrencyUpgradeRequirement.h"
#include "hideout/HideoutRoomData.h"
#include "hideout/IHideoutRoomSaveData.h"
#include "hideout/IHideoutUpgrade.h"
#include "hideout/IRoomUpgradeAnalytics.h"
#include "hideout/RoomService.h"

#include <algorithm>

namespace Vellgate::Hideout {

namespace {

struct Services {
    Core::Injection::LazyService<Economy::IPlayerCurrencySnapshotAnalytics> currencySnapshots;
    Core::Injection::LazyService<IRoomUpgradeAnalytics> upgradeAnalytics;
};

Services& RoomServices() {
    static Services services;
    return services;
}

// Throws from inside the initializer list, before the constructor reads data->defaultStateKey()
// for the state machine.
const HideoutRoomData* Required(const HideoutRoomData* data) {
    if (!data) throw Engine::ArgumentNullError("data");
    return data;
}

} // namespace

// Load cannot run here: it needs maxLevel, saveDataId and ApplyLevel, which are pure virtual until
// the derived part exists.
HideoutRoom::HideoutRoom(std::shared_ptr<RoomService> roomService, const HideoutRoomData* data,
                         std::string_view className)
    : _roomService(std::move(roomService)), _data(Required(data)),
      _log(Core::Logging::Log::Create("HideoutRoom", className)), _effectsStateMachine(data->defaultStateKey()) {
    // Tests the member, because the parameter has already been moved from.
    if (!_roomService) throw Engine::ArgumentNullError("roomService");
}

HideoutRoom::~HideoutRoom() = default;

void HideoutRoom::Load() {
    SerializedHideoutRoomData& record = serializedData();
    // A level outside the room's records (a shrunk upgrade list, a damaged
    // save) would make every level-keyed read index past its ends.
    record.currentLevel = std::max(0, std::min(maxLevel(), record.currentLevel));
    // The hook gets the live record after the clamp, and the level is read again below, so a
    // change it makes to the level is the one applied. With maxLevel 4, a saved 7 arrives here as
    // 4 and a saved -2 as 0.
    OnLoadedData(record);
    ApplyLevel(record.currentLevel);
}

void HideoutRoom::OnUnlocked() {
    ApplyLevel(currentLevel());
    // Set before the hook, so OnRoomUnlocked already sees the room as newly unlocked.
    serializedData().isNewlyUnlocked = true;
    OnRoomUnlocked();
}

bool HideoutRoom::isRoomUnlocked() const { return _roomService->unlockService().IsUnlocked(*this); }

bool HideoutRoom::isUnlocked() const { return _roomService->isUnlocked() && isRoomUnlocked(); }

// Const for the room but not for the save: even a plain getter such as currentLevel can add the
// record. It is looked up again after storing so that the reference names the save's own record
// and not the temporary.
SerializedHideoutRoomData& HideoutRoom::serializedData() const {
    IHideoutRoomSaveData& save = _roomService->save();
    const std::string id = saveDataId();
    if (SerializedHideoutRoomData* record = save.GetRoomData(id)) return *record;
    save.SetRoomData(id, SerializedHideoutRoomData{});
    return *save.GetRoomData(id);
}

void HideoutRoom::setSeenAsUpgradable(bool value) {
    _seenAsUpgradable = value;
    if (Core::Values::BreadcrumbOverride* badge = _data->upgradeRoomBreadcrumb()) badge->setEnabled(!value);
}

bool HideoutRoom::canRoomBeUpgraded() const {
    if (!isRoomUnlocked()) return false;
    // At the top level there is no next record: with maxLevel 4 and level 4 this asks for 5, gets
    // null and the answer is false.
    const IHideoutUpgrade* upgrade = GetUpgrade(currentLevel() + 1);
    const IUpgradeRequirement* failed = nullptr;
    return upgrade && upgrade->CanUpgrade(failed);
}

void HideoutRoom::setForcedVisuallyLocked(bool value) {
    _forcedVisuallyLocked = value;
    UpdateEffectsStateMachine();
}

// The state is pushed, not watched: a change in what GetCurrentState returns reaches the machine
// at the next call of this method.
void HideoutRoom::UpdateEffectsStateMachine() {
    _effectsStateMachine.SetState(_forcedVisuallyLocked ? _data->lockedStateKey() : GetCurrentState());
}

void HideoutRoom::UpgradePopupWasSeen() {
    // A popup seen while the upgrade is out of reach must not use up the tutorial flag or switch
    // off the badge.
    if (!canRoomBeUpgraded()) return;
    setSeenAsUpgradable(true);
    serializedData().hasSeenRoomUpgradeTutorial = true;
}

void HideoutRoom::RoomWasSeen() {
    serializedData().isNewlyUnlocked = false;
    // Until the tutorial was seen, entering the room leaves the upgrade badge as it is; the badges
    // below are consumed either way.
    if (hasSeenRoomUpgradeTutorial()) setSeenAsUpgradable(true);
    for (Core::Values::BreadcrumbOverride* badge : _data->breadcrumbsConsumedWhenEnteringRoom())
        if (badge) badge->DisableIfEnabled();
}

bool HideoutRoom::TryUpgrade(const IHideoutUpgrade*& failedUpgrade, const IUpgradeRequirement*& failedRequirement) {
    failedUpgrade = nullptr;
    failedRequirement = nullptr;
    const int target = currentLevel() + 1;
    const IHideoutUpgrade* upgrade = GetUpgrade(target);
    if (!upgrade) return false;
    // On refusal CanUpgrade itself fills in failedRequirement, so only the upgrade is left to
    // report.
    if (!upgrade->CanUpgrade(failedRequirement)) {
        failedUpgrade = upgrade;
        return false;
    }
    // Paid first: a level written before a refused payment would be a level
    // given away.
    if (!upgrade->OnUpgraded(*this)) {
        failedUpgrade = upgrade;
        // OnUpgraded answers only yes or no, so a refused payment is reported as the currency
        // requirement.
        failedRequirement = &upgrade->currencyUpgradeRequirement();
        return false;
    }
    // Changes a copy and stores it whole, which carries the saved flags along with the new level.
    SerializedHideoutRoomData record = serializedData();
    record.currentLevel = target;
    _roomService->save().SetRoomData(saveDataId(), record);
    ApplyLevel(target);
    // Reported last, so the snapshot is taken after the payment and the new level is already in
    // force. From level 2, record 3 is paid for and both the save and the analytics get 3.
    Services& services = RoomServices();
    services.upgradeAnalytics.Get("A hideout room has no upgrade analytics yet.")
        .LogHideoutRoomUpgraded(className(), target, upgrade->currencyUpgradeRequirement().price());
    services.currencySnapshots.Get("A hideout room has no currency snapshot analytics yet.")
        .LogSnapshot(Economy::PlayerCurrencySnapshotTrigger::HideoutRoomUpgraded);
    return true;
}

// A locked hideout gives the locked key even to a room whose own unlock is recorded. The forced
// lock is not considered here; UpdateEffectsStateMachine puts it on top.
const RoomEffectsStateKey* HideoutRoom::LockedOrDefaultState() const {
    return isUnlocked() ? _data->defaultStateKey() : _data->lockedStateKey();
}

const std::string& HideoutRoom::displayNameKey() const { return _data->displayNameKey(); }
const std::string& HideoutRoom::displayNameKeyShort() const { return _data->displayNameKeyShort(); }
const std::string& HideoutRoom::upgradeDescriptionNameKey() const { return _data->upgradeDescriptionNameKey(); }
Core::Values::BreadcrumbOverride* HideoutRoom::upgradeRoomBreadcrumb() const { return _data->upgradeRoomBreadcrumb(); }
bool HideoutRoom::isOnboardingCompleted() const { return _data->isOnboardingCompleted(); }

void HideoutRoom::InitializeType(Engine::Provider<Economy::IPlayerCurrencySnapshotAnalytics> currencySnapshots,
                                 Engine::Provider<IRoomUpgradeAnalytics> upgradeAnalytics) {
    RoomServices() = {{std::move(currencySnapshots), nullptr}, {std::move(upgradeAnalytics), nullptr}};
}

void HideoutRoom::ResetTypeForTests() { RoomServices() = {}; }

} // namespace Vellgate::Hideout
