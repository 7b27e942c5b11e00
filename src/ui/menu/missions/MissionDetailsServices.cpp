/*
 * Puts the game's mission service, wallet and assignment service behind the one interface the
 * mission views talk to. Most calls go straight through to a single service with their arguments
 * unchanged, so prices, spending and start rules are decided there. Two questions are worked out
 * here: whether an assignment is among the running missions, and whether its pending team may be
 * assigned to it. The object keeps no state beyond the three shared pointers, which the
 * constructor proves non-null.
 */
#include "ui/menu/missions/MissionDetailsServices.h"

#include "economy/Wallet.h"
#include "engine/base/Errors.h"
#include "hideout/assignments/AssignmentService.h"
#include "hideout/missions/MissionAssignment.h"
#include "hideout/missions/MissionService.h"

namespace Vellgate::UI::Menu::Missions {

MissionDetailsServices::MissionDetailsServices(std::shared_ptr<Hideout::Missions::MissionService> missionService,
                                               std::shared_ptr<Economy::Wallet> wallet,
                                               std::shared_ptr<Hideout::Assignments::AssignmentService> assignments)
    : _missionService(std::move(missionService)), _wallet(std::move(wallet)),
      _assignmentService(std::move(assignments)) {
    // The checks read the members, since the parameters have already been moved from. A missing
    // service throws here, which lets the methods below dereference their pointers untested.
    if (!_missionService) throw Engine::ArgumentNullError("missionService");
    if (!_wallet) throw Engine::ArgumentNullError("wallet");
    if (!_assignmentService) throw Engine::ArgumentNullError("assignmentService");
}

Crew::Abilities::MissionAbilityCalculation
MissionDetailsServices::CalculateAssignment(const Hideout::Missions::MissionAssignment& assignment) const {
    return _missionService->CalculateAssignment(assignment);
}

Economy::CurrencyItem
MissionDetailsServices::GetMissionStartPrice(const Hideout::Missions::MissionAssignment& assignment) const {
    return _missionService->GetMissionStartPrice(assignment);
}

bool MissionDetailsServices::TryStartMission(Hideout::Missions::MissionAssignment& assignment) {
    return _missionService->TryStartMission(assignment);
}

int MissionDetailsServices::visibleRewardCount() const { return _missionService->visibleRewardCount(); }

// Matches by address: another assignment object for the same mission gives false. Without save
// data the answer is false before the list is walked.
bool MissionDetailsServices::IsCurrentMission(const Hideout::Missions::MissionAssignment& assignment) const {
    if (!assignment.hasSaveData()) return false;
    for (const auto& mission : _missionService->currentMissions())
        if (mission.get() == &assignment) return true;
    return false;
}

// Flattens the pending slot-to-assignee pairs into a plain list, because the rule check takes the
// team without its slots. With nobody pending, an empty span is passed on and the assignment
// service decides.
bool MissionDetailsServices::CanAssignPendingTeam(Hideout::Missions::MissionAssignment& assignment) const {
    std::vector<Hideout::IMissionAssignee*> team;
    for (const auto& [slot, assignee] : assignment.pendingAssignees())
        team.push_back(assignee);
    return _assignmentService->CanAssignTo<Hideout::IMissionAssignee>(std::span<Hideout::IMissionAssignee* const>(team),
                                                                      assignment);
}

bool MissionDetailsServices::CanSpend(std::span<const Economy::CurrencyItem> price) const {
    return _wallet->CanSpend(price);
}

bool MissionDetailsServices::TrySpend(std::string_view source, std::string_view purchaseName,
                                      std::span<const Economy::CurrencyItem> price) {
    return _wallet->TrySpend(source, purchaseName, price);
}

void MissionDetailsServices::Earn(std::string_view source, std::span<const Economy::CurrencyItem> items) {
    _wallet->Earn(source, items);
}

} // namespace Vellgate::UI::Menu::Missions
