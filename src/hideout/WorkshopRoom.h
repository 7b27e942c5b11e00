#pragma once
// The hideout's workshop room: what every room has (unlock, levels and
// their prices, flags), the locked or default presentation state, the
// level in force (currentLevelInfo: the record of the level last applied,
// set on load, on unlock and after each upgrade, also while the room is
// locked) and the upgrade popup's two stat lines: the duration bonus
// ("+{0}%" of the level's durationUpgradeBonus under the text of
// "RoomUpgradePowerupsDuration") and the tier caps (the text of
// "RoomUpgradePowerupsCapIncrease" under "RoomUpgradePowerupsCapIncreaseTitle",
// "RoomUpgradePowerupsCapIncreaseMaxed" at the top level). Texts are looked
// up once, at construction, through the given lookup (none: the keys).
//
// Applying a level the room does not have logs "Attempted to apply
// invalid level '{0}'" and keeps the level info in force.
//
// Rewards, paid through the given IWorkshopRoomRewards: the data's initial
// unlocks on every load (locked room or not, so that something that removed
// them gets them back at the next start), and the onboarding loot when the
// workshop onboarding step becomes completed (once: the step raises its
// completion only on the write that completes it, so a restart or a second
// completion pays nothing). workshopOnboardingCompleted is the magnet
// onboarding step's completion.

#include "hideout/BasicRoomStatModule.h"
#include "hideout/HideoutRoomOf.h"
#include "hideout/IRoomUpgradeDataProvider.h"
#include "hideout/IWorkshopRoomRewards.h"
#include "hideout/WorkshopRoomData.h"

#include <functional>
#include <string>
#include <string_view>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Hideout {

class WorkshopRoom final : public HideoutRoomOf<WorkshopRoomData>, public IRoomUpgradeDataProvider {
public:
    using TextLookup = std::function<std::string(std::string_view key)>;

    static constexpr const char* DurationTitle = "RoomUpgradePowerupsDuration";
    static constexpr const char* CapIncreaseTitle = "RoomUpgradePowerupsCapIncreaseTitle";
    static constexpr const char* CapIncrease = "RoomUpgradePowerupsCapIncrease";
    static constexpr const char* CapIncreaseMaxed = "RoomUpgradePowerupsCapIncreaseMaxed";

    WorkshopRoom(std::shared_ptr<RoomService> roomService, const WorkshopRoomData* data, TextLookup texts = {},
                 std::shared_ptr<IWorkshopRoomRewards> rewards = nullptr);

    std::string className() const override { return "WorkshopRoom"; }
    const RoomEffectsStateKey* GetCurrentState() const override { return LockedOrDefaultState(); }
    void ApplyLevel(int level) override;
    // Null only before a level could be applied.
    const WorkshopRoomUpgrade* currentLevelInfo() const { return _currentLevelInfo; }
    bool workshopOnboardingCompleted() const;

    std::vector<const IRoomStatModule*> statModules() const override { return {&_durationStat}; }
    const IRoomStatModule* largeStatModule() const override { return &_capStat; }

    static void Reflect(Engine::TypeBuilder<WorkshopRoom>& t);

protected:
    void OnRoomUnlocked() override { ApplyLevel(currentLevel()); }
    void OnLoadedData(SerializedHideoutRoomData& saveData) override;

private:
    void PayoutOnboardingLoot();

    std::shared_ptr<IWorkshopRoomRewards> _rewards;
    // Held for the room's life: the step is designer data that may outlive it.
    Engine::Subscription _onboardingCompleted;
    const WorkshopRoomUpgrade* _currentLevelInfo = nullptr;
    BasicRoomStatModule _durationStat;
    BasicRoomStatModule _capStat;
};

} // namespace Vellgate::Hideout
