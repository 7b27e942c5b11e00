/*
 * Builds the parameters for missions that start, are claimed or are replaced by a refresh. Start
 * and claim share one builder that differs by the event name and the paid price. A refresh drops
 * the started missions from both lists, pairs the rest by position and sends one event per pair,
 * counting the free crew for each slot through the character and robot services. Nothing is
 * remembered between calls, so a repeated call sends again.
 */
#include "analytics/MissionAnalytics.h"

#include "crew/CharacterData.h"
#include "crew/IBonusEffectService.h"
#include "crew/ICharacterDataService.h"
#include "crew/IRobotService.h"
#include "crew/abilities/ColorAffinityExtensions.h"
#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"
#include "hideout/ColorAffinity.h"
#include "hideout/IMissionAssignee.h"

#include <algorithm>
#include <map>

namespace Vellgate::Analytics {

namespace {

std::string ColorName(const Hideout::ColorAffinity* color) { return color ? color->displayName : std::string("null"); }

// A null power lists every reward, otherwise those the power reaches. With power 5, a "Gem" of 10
// needing 5 and a "Key" of 1 needing 8 give "Gem_10;", since an equal requirement passes.
std::string Rewards(const MissionReport& mission, const int* power) {
    std::string text;
    for (const MissionReport::Reward& reward : mission.rewards) {
        if (power && reward.powerRequirement > *power) continue;
        text += reward.name + "_" + std::to_string(reward.amount) + ";";
    }
    return text;
}

// The result points into the caller's records, so it must not outlive them. Their order is kept,
// because the refresh pairs old and new missions by position.
std::vector<const MissionReport*> Unstarted(std::span<const MissionReport> missions) {
    std::vector<const MissionReport*> kept;
    for (const MissionReport& mission : missions)
        if (!mission.hasBeenStarted) kept.push_back(&mission);
    return kept;
}

} // namespace

MissionAnalytics::MissionAnalytics(std::shared_ptr<Crew::ICharacterDataService> characterDataService,
                                   std::shared_ptr<Crew::IRobotService> robotService,
                                   std::shared_ptr<Crew::IBonusEffectService> bonusEffectService)
    : AnalyticsLogger("MissionAnalytics"), _characterDataService(std::move(characterDataService)),
      _robotService(std::move(robotService)), _bonusEffectService(std::move(bonusEffectService)) {}

void MissionAnalytics::LogMissionStarted(const MissionReport& assignment, int power) {
    LogMission(EventIDStartMission, assignment, power, false);
}

void MissionAnalytics::LogClaimedEvent(const MissionReport& assignment, int power) {
    LogMission(EventIDClaimMission, assignment, power, true);
}

// Start events carry five parameters besides the slots and claims carry six, so ten are exceeded
// from six slots on a start and from five on a claim.
void MissionAnalytics::LogMission(const char* eventId, const MissionReport& mission, int power, bool claimed) {
    AnalyticsParameters parameters;
    parameters.insert_or_assign("MissionId", mission.missionId);
    if (claimed) parameters.insert_or_assign("SpeedUpPaid", mission.paidFinishPrice.value_or(ParamValueNull));
    std::string assignees;
    for (const Hideout::IMissionAssignee* assignee : mission.assignees) {
        // An empty place in the crew is written as "null" rather than left out, so the later ids
        // keep their positions.
        if (!assignees.empty()) assignees += ",";
        assignees += assignee ? assignee->assigneeId() : std::string("null");
    }
    parameters.insert_or_assign("AssigneesUsed", assignees);
    // The bonus-effect service does not list its effects yet.
    parameters.insert_or_assign("ActiveBonusEffects", std::string());
    for (std::size_t i = 0; i < mission.slots.size(); ++i) {
        // The crew list may be shorter than the slots; the slots beyond it are checked against a
        // null assignee instead of reading past the end. Crew beyond the last slot appear in
        // "AssigneesUsed" only.
        const Hideout::IAssignee* assignee = i < mission.assignees.size() ? mission.assignees[i] : nullptr;
        const bool matches = Crew::Abilities::ColorAffinityExtensions::Matches(mission.slots[i], assignee);
        parameters.insert_or_assign(
            Engine::Format(ParamIDSlot, i),
            Engine::Format(ParamValueSlot, ColorName(mission.slots[i]), matches ? "True" : "False"));
    }
    parameters.insert_or_assign("RewardID", Rewards(mission, nullptr));
    parameters.insert_or_assign("RewardUnlocked", Rewards(mission, &power));
    LogEvent(eventId, parameters);
}

// Characters and robots add to one count per colour, keyed by the colour object's address. Slots
// don't use the count up: two characters and one robot free for "Red" give "Red_3;Red_3;" for two
// such slots. A missing service adds nothing, and a colour without free crew reads 0.
std::string MissionAnalytics::SlotsWithAvailableCrew(const MissionReport& mission) const {
    std::map<const Hideout::ColorAffinity*, int> available;
    if (_characterDataService)
        for (const Crew::CharacterData* character : _characterDataService->GetCharacters())
            if (character->isAssignable()) ++available[character->colorAffinity()];
    if (_robotService)
        for (const Crew::IRobotData* robot : _robotService->GetRobots())
            if (robot->isAssignable()) ++available[robot->colorAffinity()];
    std::string text;
    for (const Hideout::ColorAffinity* slot : mission.slots) {
        const auto found = available.find(slot);
        text += ColorName(slot) + "_" + std::to_string(found == available.end() ? 0 : found->second) + ";";
    }
    return text;
}

// Three unstarted missions before and two after give events 0 and 1, and the third old one is not
// reported. The index counts unstarted missions, not places in the full list. Crew is counted
// during this call for both sides, so the old mission's slots also show the present crew.
void MissionAnalytics::LogMissionRefresh(std::span<const MissionReport> previousMission,
                                         std::span<const MissionReport> currentMission) {
    const std::vector<const MissionReport*> before = Unstarted(previousMission);
    const std::vector<const MissionReport*> after = Unstarted(currentMission);
    const std::size_t pairs = std::min(before.size(), after.size());
    for (std::size_t i = 0; i < pairs; ++i) {
        AnalyticsParameters parameters;
        parameters.insert_or_assign("OldMission", before[i]->missionId);
        parameters.insert_or_assign("OldMissionSlots", SlotsWithAvailableCrew(*before[i]));
        parameters.insert_or_assign("OldMissionRewards", Rewards(*before[i], nullptr));
        parameters.insert_or_assign("NewMission", after[i]->missionId);
        parameters.insert_or_assign("NewMissionSlots", SlotsWithAvailableCrew(*after[i]));
        parameters.insert_or_assign("NewMissionRewards", Rewards(*after[i], nullptr));
        LogEvent(Engine::Format(EventIDRefreshMission, i), parameters);
    }
}

void MissionAnalytics::Reflect(Engine::TypeBuilder<MissionAnalytics>& t) {
    t.Name("MissionAnalytics")
        .Implements<IMissionAnalytics>()
        .Constructor<std::shared_ptr<Crew::ICharacterDataService>, std::shared_ptr<Crew::IRobotService>,
                     std::shared_ptr<Crew::IBonusEffectService>>(
            {"characterDataService", "robotService", "bonusEffectService"});
}

} // namespace Vellgate::Analytics
