/*
 * Runs a cooldown card whose tap plays a rewarded video and, once that is earned, finishes the
 * mission's cooldown. Init ties the countdown to the mission and keeps the timer layout aligned as
 * it updates; OnClicked starts the request that _video tracks.
 */
#include "ui/menu/missions/MissionCardAd.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "hideout/missions/MissionAssignment.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/Countdown.h"
#include "ui/menu/missions/MissionCardCooldown.h"

namespace Vellgate::UI::Menu::Missions {

// The video request and the countdown subscription stay with the source; a copy gets its own
// through Init and OnClicked.
MissionCardAd::MissionCardAd(const MissionCardAd& o)
    : MissionCard(o), _timeRemainingCountdown(o._timeRemainingCountdown), _timerLayout(o._timerLayout) {}

void MissionCardAd::Init(std::shared_ptr<Hideout::Missions::MissionAssignment> assignment,
                         const Localization::IStrings* strings, Hideout::Missions::MissionService* missionService,
                         Core::IUISystem* uiSystem) {
    MissionCard::Init(std::move(assignment), strings, missionService, uiSystem);
    // A card can be given another mission by a new Init, so a request begun for the earlier one is
    // cancelled first.
    _video.Cancel();
    if (_assignment && _timeRemainingCountdown) {
        MissionCardCooldown::SetCooldownEnd(*_timeRemainingCountdown, *_assignment);
        _timerUpdated = _timeRemainingCountdown->updated().Subscribe([this](Core::Countdown&) {
            if (_timerLayout) _timerLayout->Align();
        });
    }
    if (_timerLayout) _timerLayout->Align();
}

void MissionCardAd::OnClicked() {
    // Taps during a pending request are ignored, so one video runs at a time.
    if (!_assignment || _video.pending()) return;
    // The callback holds its own share of the mission, so it acts on the one that was tapped and
    // keeps it alive until the video ends.
    std::shared_ptr<Hideout::Missions::MissionAssignment> mission = _assignment;
    _video.Play(Placement, Engine::Handle<Engine::Behaviour>(this), [mission] {
        // A cooldown already over (another request ended it) is left alone.
        if (mission->onCooldown() && mission->cooldownTimeRemaining() > Engine::TimeSpan::Zero)
            mission->FinishCooldown();
    });
}

void MissionCardAd::OnCloned(const Engine::CloneMap& map) {
    MissionCard::OnCloned(map);
    _timeRemainingCountdown = map.Map(_timeRemainingCountdown);
    _timerLayout = map.Map(_timerLayout);
}

void MissionCardAd::Reflect(Engine::TypeBuilder<MissionCardAd>& t) {
    t.Name("MissionCardAd")
        .Base<MissionCard>()
        .Field("_timeRemainingCountdown", &MissionCardAd::_timeRemainingCountdown)
        .Field("_timerLayout", &MissionCardAd::_timerLayout);
}

} // namespace Vellgate::UI::Menu::Missions
