/*
 * Shows when a mission's cooldown ends: Init lets the base card take the assignment, then passes
 * the stored one and the designer's countdown to the static SetCooldownEnd, which needs no card
 * and so can also serve code with a countdown of its own.
 */
#include "ui/menu/missions/MissionCardCooldown.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "hideout/missions/MissionAssignment.h"
#include "online/IDateTimeProvider.h"
#include "ui/core/Countdown.h"
#include "ui/core/ViewServices.h"

namespace Vellgate::UI::Menu::Missions {

MissionCardCooldown::MissionCardCooldown(const MissionCardCooldown& o)
    : MissionCard(o), _timeRemainingCountdown(o._timeRemainingCountdown) {}

void MissionCardCooldown::SetCooldownEnd(Core::Countdown& countdown,
                                         const Hideout::Missions::MissionAssignment& assignment) {
    const auto clock = Core::ViewServices::Get<Online::IDateTimeProvider>();
    // The end is a moment, not a length: at 12:00 UTC with 30 minutes left the countdown gets
    // 12:30 UTC.
    countdown.setEnd(clock->utcNow() + assignment.cooldownTimeRemaining());
}

void MissionCardCooldown::Init(std::shared_ptr<Hideout::Missions::MissionAssignment> assignment,
                               const Localization::IStrings* strings, Hideout::Missions::MissionService* missionService,
                               Core::IUISystem* uiSystem) {
    MissionCard::Init(std::move(assignment), strings, missionService, uiSystem);
    // The parameter was moved from above, so only the stored _assignment is read; without one, or
    // without a countdown, nothing is set.
    if (_assignment && _timeRemainingCountdown) SetCooldownEnd(*_timeRemainingCountdown, *_assignment);
}

void MissionCardCooldown::OnCloned(const Engine::CloneMap& map) {
    MissionCard::OnCloned(map);
    _timeRemainingCountdown = map.Map(_timeRemainingCountdown);
}

void MissionCardCooldown::Reflect(Engine::TypeBuilder<MissionCardCooldown>& t) {
    t.Name("MissionCardCooldown")
        .Base<MissionCard>()
        .Field("_timeRemainingCountdown", &MissionCardCooldown::_timeRemainingCountdown);
}

} // namespace Vellgate::UI::Menu::Missions
