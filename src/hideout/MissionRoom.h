#pragma once
// The mission room: its level decides how many mission slots the player
// has, which generator pools may come up, how much shorter missions run and
// how much more every assignee's mission power counts. The slot count is an
// observable value (availableMissionSlots: 0 while the room is locked, the
// level's count once it is unlocked; raised only on a change) that the
// mission service follows; hasActiveMissions, written by the mission
// service's tick, picks the working presentation state. The upgrade popup's
// lines are the mission speed ("+{0:0.0}%" of the level's reduction), the
// power boost ("+{0:0.#}%") and the slots a level brings over the one ten
// below it ("+{0}"; at the maximum the last level's slot count).
//
// Least form: the line titles are text keys (the popup looks them up);
// purchased extra slots join with the mission service.
//
// Fails: a null mission save is an ArgumentNullError("missionSave").
// GetPriceForSlot outside the slot prices logs "Price for slot with index:
// N is out of range" and answers none.

#include "core/values/EventVariable.h"
#include "economy/records/CurrencyItem.h"
#include "hideout/BasicRoomStatModule.h"
#include "hideout/HideoutRoomOf.h"
#include "hideout/IRoomUpgradeDataProvider.h"
#include "hideout/MissionRoomData.h"

#include <array>
#include <optional>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Hideout {

class IHideoutMissionSaveData;

class MissionRoom final : public HideoutRoomOf<MissionRoomData>, public IRoomUpgradeDataProvider {
public:
    static constexpr const char* MissionSpeedTitle = "RoomUpgradeMissionSpeed";
    static constexpr const char* PowerBoostTitle = "RoomUpgradePowerBoost";
    static constexpr const char* ExtraMissionTitle = "RoomUpgradeExtraMission";
    static constexpr const char* MissionsTitle = "RoomUpgradeMissions";

    MissionRoom(std::shared_ptr<RoomService> roomService, const MissionRoomData* data,
                std::shared_ptr<IHideoutMissionSaveData> missionSave);

    std::string className() const override { return "MissionRoom"; }
    const Core::Values::IEventVariable<int>& availableMissionSlots() const { return _availableMissionSlots; }
    bool hasActiveMissions() const { return _hasActiveMissions; }
    // A change updates the presentation state.
    void setHasActiveMissions(bool value);
    // The current level's boost, per cent (what every mission power is raised by).
    float powerBoost() const;
    int purchasedSlots() const;
    // The current level's slots while the room is unlocked, else 0.
    int currentRoomSlots() const;
    // The last level's slots.
    int maxRoomSlots() const;
    void RefreshAvailableMissionSlots();
    void ResetPurchasedMissionSlots();
    std::optional<Economy::CurrencyItem> GetPriceForSlot(int index) const;
    // The first level with at least that many slots; −1 when none has.
    int GetLevelRequiredForSlots(int slots) const;
    // The level that brings one slot more than the current level has.
    int GetLevelForNextSlotIncrease() const;

    // Locked key while locked; working key while missions run; else the default key.
    const RoomEffectsStateKey* GetCurrentState() const override;
    void ApplyLevel(int level) override;

    std::vector<const IRoomStatModule*> statModules() const override { return {&_statModules[0], &_statModules[1]}; }
    const IRoomStatModule* largeStatModule() const override { return &_largeStatModule; }

    static void Reflect(Engine::TypeBuilder<MissionRoom>& t);

protected:
    void OnRoomUnlocked() override { RefreshAvailableMissionSlots(); }

private:
    const MissionRoomUpgrade& UpgradeNear(int level) const;

    Core::Values::EventVariable<int> _availableMissionSlots{0};
    std::shared_ptr<IHideoutMissionSaveData> _missionSave;
    bool _hasActiveMissions = false;
    std::array<BasicRoomStatModule, 2> _statModules;
    BasicRoomStatModule _largeStatModule;
};

} // namespace Vellgate::Hideout
