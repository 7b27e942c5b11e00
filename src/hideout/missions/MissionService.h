#pragma once
// The hideout's missions through their whole cycle: the slots (through
// HideoutMissionProvider), filled with generated missions; a start with the
// crew the details popup placed; a tick (at most once a second, on the
// central updater, and on the very first frame) that moves finished
// missions to the claimable list, turning both mission badges on, and
// replaces missions whose cooldown is over; the claim, which pays each
// reward the crew's strength reaches and frees the crew; the daily refresh
// at UTC midnight and the refresh after a rewarded video; the tutorial
// mission; the refund of purchased extra slots at start-up.
//
// Every state is the saved record's and the clock's (see MissionAssignment);
// the two lists below only decide what the tick looks at. Nothing here
// saves the game: the save game writes the records at its usual moments.
//
// Where the obvious reading would lose or duplicate things:
// - TryClaimMission refuses a mission already claimed (timeClaimed set):
//   false, nothing paid, logged.
// - A stored next refresh more than a day after now (stored while the
//   device clock ran ahead) is replaced by the coming UTC midnight before
//   it is compared.
// - A refresh deregisters the missions it replaces; ForceTutorialMission
//   replaces slot 0 only while its mission is not started.
// - A refund of more purchased slots than the room has prices credits the
//   last listed price for each extra slot (logged); with no price at all it
//   logs and keeps the count.
// - RecalculateMissionRewards asks every present mission to scale to
//   1 + the mission-reward bonus (see Mission).
//
// Events (raised inside the call): onMissionStateChanged(mission) when the
// tick sees a mission finished or its cooldown over; onMissionStarted
// (service, args) after a start; onMissionClaimed after a claim.
//
// Fails: a null dependency is an ArgumentNullError naming it.

#include "core/timing/IUpdate.h"
#include "crew/abilities/MissionAbilityCalculation.h"
#include "economy/Loot.h"
#include "economy/records/CurrencyItem.h"
#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "engine/base/Subscription.h"
#include "hideout/IMissionService.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Core::Values {
class BreadcrumbOverride;
}
namespace Vellgate::Analytics {
class IMissionAnalytics;
}
namespace Vellgate::Crew {
class IBonusEffectService;
}
namespace Vellgate::Economy {
class Wallet;
}
namespace Vellgate::Online {
class IDateTimeProvider;
}
namespace Vellgate::Persistence::Save {
class ISaveGame;
}
namespace Vellgate::Hideout {
class MissionRoom;
namespace Assignments {
class AssignmentService;
}
} // namespace Vellgate::Hideout

namespace Vellgate::Hideout::Missions {

class HideoutMissionProvider;
class IMissionGenerator;
class MissionAssignment;

class MissionService final : public IMissionService, public Core::Timing::IUpdate {
public:
    static constexpr float UpdateRate = 1.0f;
    static constexpr const char* PayoutSource = "MissionService";
    static constexpr const char* RefundSource = "MissionRoom_PurchasedMissionSlotsRefunded";

    MissionService(std::shared_ptr<MissionRoom> missionRoom, std::shared_ptr<HideoutMissionProvider> missionProvider,
                   std::shared_ptr<IMissionGenerator> generator,
                   std::shared_ptr<Assignments::AssignmentService> assignmentService,
                   Core::Values::BreadcrumbOverride* canStartMissionBreadcrumb,
                   Core::Values::BreadcrumbOverride* canClaimMissionBreadcrumb,
                   std::shared_ptr<Analytics::IMissionAnalytics> analytics, std::shared_ptr<Economy::Wallet> wallet,
                   std::shared_ptr<Persistence::Save::ISaveGame> saveGame,
                   std::shared_ptr<Online::IDateTimeProvider> dateTimeProvider,
                   std::shared_ptr<Crew::IBonusEffectService> bonusEffectService);
    ~MissionService() override;
    MissionService(const MissionService&) = delete;
    MissionService& operator=(const MissionService&) = delete;

    Engine::EventView<MissionAssignment&> onMissionStateChanged() { return _onMissionStateChanged.view(); }
    Engine::EventView<IMissionService&, const MissionStartedEventArgs&> onMissionStarted() override {
        return _onMissionStarted.view();
    }
    Engine::EventView<> onMissionClaimed() { return _onMissionClaimed.view(); }

    // By slot, empty entries included.
    std::span<const std::shared_ptr<MissionAssignment>> currentMissions() const;
    int roomSlots() const;
    bool canClaimMission() const;
    bool canStartMission() const;
    bool hasInactiveMission() const;
    int visibleRewardCount() const;
    std::optional<Engine::DateTime> nextRefreshTime() const;
    bool isOnboardingCompleted() const;

    // Neither checks nor spends the start price (the caller does, after true).
    bool TryStartMission(MissionAssignment& missionAssignment);
    bool TryClaimMission(MissionAssignment& assignment, std::vector<Economy::Loot>& lootPayout);
    Economy::CurrencyItem GetMissionStartPrice(const MissionAssignment& assignment) const;
    Crew::Abilities::MissionAbilityCalculation CalculateAssignment(const MissionAssignment& assignment) const;
    void RecalculateMissionRewards() override;
    bool TryRefreshMissions();
    void TryUpdateNextMissionRefreshTime();
    void ForceRefreshMissions();
    void ForceTutorialMission();

    void DoUpdate(float deltaTime) override;

    static void Reflect(Engine::TypeBuilder<MissionService>& t);

private:
    void RefundPurchasedMissionSlots();
    void FillCurrentMissions();
    void RefreshMissions();
    void UpdateNextMissionRefreshTime();
    std::shared_ptr<MissionAssignment> GetRandomMission();
    // The slot's mission leaves: no record, not registered, slot empty.
    void RemoveMission(MissionAssignment& mission);
    bool IsIdle(const MissionAssignment& mission) const;
    bool InPlay(const std::string& assignmentId) const;

    std::shared_ptr<MissionRoom> _room;
    std::shared_ptr<HideoutMissionProvider> _missionProvider;
    std::shared_ptr<IMissionGenerator> _generator;
    std::shared_ptr<Assignments::AssignmentService> _assignmentService;
    Core::Values::BreadcrumbOverride* _canStartMissionBreadcrumb;
    Core::Values::BreadcrumbOverride* _canClaimMissionBreadcrumb;
    std::shared_ptr<Analytics::IMissionAnalytics> _analytics;
    std::shared_ptr<Economy::Wallet> _wallet;
    std::shared_ptr<Persistence::Save::ISaveGame> _saveGame;
    std::shared_ptr<Online::IDateTimeProvider> _dateTimeProvider;
    std::shared_ptr<Crew::IBonusEffectService> _bonusEffectService;

    std::vector<std::shared_ptr<MissionAssignment>> _activeMissions;
    std::vector<std::shared_ptr<MissionAssignment>> _coolDownMissions;
    bool _generatedTutorial = false;
    float _update = 0.0f;
    Engine::Subscription _slotsChanged;
    Engine::Event<MissionAssignment&> _onMissionStateChanged;
    Engine::Event<IMissionService&, const MissionStartedEventArgs&> _onMissionStarted;
    Engine::Event<> _onMissionClaimed;
};

} // namespace Vellgate::Hideout::Missions
