/*
 * Turns the room's level into the mission slot count, power boost and popup texts that others
 * read. The level's record comes from the upgrade list. Unlocking and an accepted level both end
 * in RefreshAvailableMissionSlots, which publishes the count to listeners. The lock and the
 * active-missions flag together choose the presentation state, so a change of the flag updates the
 * state machine.
 */
#include "hideout/MissionRoom.h"

#include "engine/base/Errors.h"
#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"
#include "hideout/IHideoutMissionSaveData.h"

#include <algorithm>

namespace Vellgate::Hideout {

namespace {

// The levels one block of ten apart that the extra-mission line compares.
constexpr int LevelsPerBlock = 10;

std::shared_ptr<IHideoutMissionSaveData> Required(std::shared_ptr<IHideoutMissionSaveData> save) {
    if (!save) throw Engine::ArgumentNullError("missionSave");
    return save;
}

} // namespace

// The stat line formatters capture this room and read its upgrades on each call, so they hold only
// while the room stays at its address.
MissionRoom::MissionRoom(std::shared_ptr<RoomService> roomService, const MissionRoomData* data,
                         std::shared_ptr<IHideoutMissionSaveData> missionSave)
    : HideoutRoomOf(std::move(roomService), data, "MissionRoom"), _missionSave(Required(std::move(missionSave))),
      _statModules{BasicRoomStatModule(data->missionSpeedIcon(), MissionSpeedTitle,
                                       [this](int level) {
                                           return Engine::Format("+{0:0.0}%",
                                                                 UpgradeNear(level).missionDurationReduction());
                                       }),
                   BasicRoomStatModule(
                       data->powerBoostIcon(), PowerBoostTitle,
                       [this](int level) { return Engine::Format("+{0:0.#}%", UpgradeNear(level).powerBoost()); })},
      _largeStatModule(
          data->extraMissionIcon(), ExtraMissionTitle,
          [this](int level) {
              // Level 14 is compared with level 4, while level 6 is compared with level 0 because
              // the difference would be negative.
              const int earlier = std::max(0, level - LevelsPerBlock);
              return Engine::Format("+{0}", UpgradeNear(level).missionSlots() - UpgradeNear(earlier).missionSlots());
          },
          std::to_string(maxRoomSlots()), MissionsTitle) {
    // Comes last, when the members are built and virtual calls reach this class's overrides.
    Load();
}

// Needs at least one level record, which the data's load check ensures. With a maximum level of
// 20, 25 reads level 20 and -3 reads level 0.
const MissionRoomUpgrade& MissionRoom::UpgradeNear(int level) const {
    // The popup asks for the levels the room has; any other reads its nearest.
    return upgrades()[static_cast<std::size_t>(std::clamp(level, 0, maxLevel()))];
}

void MissionRoom::setHasActiveMissions(bool value) {
    if (value == _hasActiveMissions) return;
    _hasActiveMissions = value;
    UpdateEffectsStateMachine();
}

float MissionRoom::powerBoost() const {
    const MissionRoomUpgrade* upgrade = currentUpgrade();
    return upgrade ? upgrade->powerBoost() : 0.0f;
}

int MissionRoom::purchasedSlots() const { return _missionSave->purchasedMissionSlots(); }

// Purchased slots are not counted here; they stay in the save.
int MissionRoom::currentRoomSlots() const {
    const MissionRoomUpgrade* upgrade = currentUpgrade();
    return upgrade && isUnlocked() ? upgrade->missionSlots() : 0;
}

// Takes the last record, not the largest count, so the data's order matters.
int MissionRoom::maxRoomSlots() const { return upgrades().empty() ? 0 : upgrades().back().missionSlots(); }

void MissionRoom::RefreshAvailableMissionSlots() { _availableMissionSlots.setValue(currentRoomSlots()); }

void MissionRoom::ResetPurchasedMissionSlots() {
    _missionSave->setPurchasedMissionSlots(0);
    RefreshAvailableMissionSlots();
}

std::optional<Economy::CurrencyItem> MissionRoom::GetPriceForSlot(int index) const {
    const std::vector<Economy::CurrencyItem>& prices = data().slotPrice();
    if (index >= 0 && index < static_cast<int>(prices.size())) return prices[static_cast<std::size_t>(index)];
    log().Error("Price for slot with index: " + std::to_string(index) + " is out of range");
    return std::nullopt;
}

// With counts 1, 1, 3 by level, asking for 2 gives level 2 and asking for 4 gives -1.
int MissionRoom::GetLevelRequiredForSlots(int slots) const {
    // At least, not exactly: levels that add two slots at once still answer
    // for the count they skip.
    for (int level = 0; level <= maxLevel(); ++level)
        if (GetUpgrade(level)->missionSlots() >= slots) return level;
    return -1;
}

// Gives -1 without a current upgrade or when no level has more slots.
int MissionRoom::GetLevelForNextSlotIncrease() const {
    const MissionRoomUpgrade* upgrade = currentUpgrade();
    return upgrade ? GetLevelRequiredForSlots(upgrade->missionSlots() + 1) : -1;
}

const RoomEffectsStateKey* MissionRoom::GetCurrentState() const {
    // The lock is tested first, so a locked room shows its locked state even with the active flag
    // set.
    if (!isUnlocked()) return data().lockedStateKey();
    return _hasActiveMissions ? data().workingStateKey() : data().defaultStateKey();
}

void MissionRoom::ApplyLevel(int level) {
    if (CheckLevel(level)) RefreshAvailableMissionSlots();
}

void MissionRoom::Reflect(Engine::TypeBuilder<MissionRoom>& t) { t.Name("MissionRoom").Implements<Economy::IUnlock>(); }

} // namespace Vellgate::Hideout
