/*
 * Builds the workshop room and ties its level, stat lines and rewards to the loaded save. The
 * constructor prepares the two stat modules, loads the room, then subscribes to the onboarding
 * step. Without a rewards object nothing is paid and the onboarding counts as not completed.
 */
#include "hideout/WorkshopRoom.h"

#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Hideout {

namespace {
std::string Text(const WorkshopRoom::TextLookup& texts, std::string_view key) {
    return texts ? texts(key) : std::string(key);
}
} // namespace

WorkshopRoom::WorkshopRoom(std::shared_ptr<RoomService> roomService, const WorkshopRoomData* data, TextLookup texts,
                           std::shared_ptr<IWorkshopRoomRewards> rewards)
    : HideoutRoomOf(std::move(roomService), data, "WorkshopRoom"), _rewards(std::move(rewards)),
      _durationStat(data->_powerupsDurationStatSprite, Text(texts, DurationTitle),
                    [this](int level) {
                        // The level is looked up at each call, so a bonus of 15 reads "+15%" and a
                        // level without a record "+0%".
                        const WorkshopRoomUpgrade* upgrade = GetUpgrade(level);
                        return Engine::Format("+{0}%", upgrade ? upgrade->durationUpgradeBonus() : 0);
                    }),
      _capStat(
          data->_powerupsMaxLevelStatSprite, Text(texts, CapIncreaseTitle),
          [value = Text(texts, CapIncrease)](int) { return value; }, Text(texts, CapIncreaseMaxed)) {
    // Runs in the body, once _rewards and both stat modules exist, because loading can reach this
    // class's overrides.
    Load();
    if (_rewards)
        _onboardingCompleted = _rewards->OnCompleted(data->_onboardingSaveKey, [this] { PayoutOnboardingLoot(); });
}

void WorkshopRoom::OnLoadedData(SerializedHideoutRoomData& saveData) {
    HideoutRoomOf::OnLoadedData(saveData);
    if (_rewards) _rewards->PayoutUnlocks(data());
}

// Needs no null check, since the subscription that calls it is made only when _rewards is set.
void WorkshopRoom::PayoutOnboardingLoot() { _rewards->PayoutOnboardingLoot(data()); }

bool WorkshopRoom::workshopOnboardingCompleted() const {
    return _rewards && _rewards->IsCompleted(data()._magnetOnboardingSaveKey);
}

void WorkshopRoom::ApplyLevel(int level) {
    if (CheckLevel(level)) _currentLevelInfo = GetUpgrade(level);
}

void WorkshopRoom::Reflect(Engine::TypeBuilder<WorkshopRoom>& t) {
    t.Name("WorkshopRoom").Implements<Economy::IUnlock>();
}

} // namespace Vellgate::Hideout
