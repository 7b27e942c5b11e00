#pragma once
// The hideout mission analytics, untimed, to the event analytics and
// attribution SDKs.
//
// "HideoutMissionStarted" and "HideoutMissionDone" carry, in order:
// "MissionId" (the generator entry's id), "SpeedUpPaid" (the claim only: the
// stored finish-now price, or "null"), "AssigneesUsed" (the crew's ids in
// slot order, ","-joined), "ActiveBonusEffects" (";"-joined analytics
// names), one "Slot{i}" per slot ("{colour};{True|False}": the slot's colour
// name and whether the crew member at that position matches it),
// "RewardID" ("{kind}_{amount};" per reward) and "RewardUnlocked" (the same
// for the rewards whose power requirement is at most the crew's power). A
// mission of many slots passes the event SDK's ten parameters; the base
// shortens it, "RewardUnlocked" going first.
//
// "MissionRefresh{i}", one per unstarted mission of the old list paired by
// position with the unstarted missions of the new one (the pairs end with
// the shorter list): "OldMission", "OldMissionSlots" ("{colour}_{count};"
// per slot, count = the assignable characters and robots of that colour), "OldMissionRewards",
// and the same three for the new mission.
//
// Least form: colours are named by their text keys, and the active bonus
// effects are empty, until the bonus-effect service lists its effects.

#include "analytics/AnalyticsLogger.h"
#include "analytics/IMissionAnalytics.h"

#include <memory>
#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Crew {
class IBonusEffectService;
class ICharacterDataService;
class IRobotService;
} // namespace Vellgate::Crew

namespace Vellgate::Analytics {

class MissionAnalytics final : public AnalyticsLogger, public IMissionAnalytics {
public:
    static constexpr const char* EventIDStartMission = "HideoutMissionStarted";
    static constexpr const char* EventIDClaimMission = "HideoutMissionDone";
    static constexpr const char* EventIDRefreshMission = "MissionRefresh{0}";
    static constexpr const char* ParamIDSlot = "Slot{0}";
    static constexpr const char* ParamValueSlot = "{0};{1}";
    static constexpr const char* ParamValueNull = "null";

    MissionAnalytics(std::shared_ptr<Crew::ICharacterDataService> characterDataService,
                     std::shared_ptr<Crew::IRobotService> robotService,
                     std::shared_ptr<Crew::IBonusEffectService> bonusEffectService);

    void LogMissionStarted(const MissionReport& assignment, int power) override;
    void LogClaimedEvent(const MissionReport& assignment, int power) override;
    void LogMissionRefresh(std::span<const MissionReport> previousMission,
                           std::span<const MissionReport> currentMission) override;

    static void Reflect(Engine::TypeBuilder<MissionAnalytics>& t);

private:
    void LogMission(const char* eventId, const MissionReport& mission, int power, bool claimed);
    std::string SlotsWithAvailableCrew(const MissionReport& mission) const;

    std::shared_ptr<Crew::ICharacterDataService> _characterDataService;
    std::shared_ptr<Crew::IRobotService> _robotService;
    std::shared_ptr<Crew::IBonusEffectService> _bonusEffectService;
};

} // namespace Vellgate::Analytics
