/*
 * Runs the footer that offers a new set of missions, either when a countdown ends or after a
 * video. Init supplies the service and the screen's callback, and showing the footer then sets the
 * countdown and listens to it until it is hidden. Both refresh paths go through the service first
 * and call the screen back afterwards, so the screen redraws from the new missions. The click
 * subscription follows enabling and disabling, apart from the countdown's, which follow showing
 * and hiding.
 */
#include "ui/menu/missions/RefreshMissionsFooter.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "hideout/missions/MissionService.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/Countdown.h"
#include "ui/menu/missions/WatchArmMovement.h"

namespace Vellgate::UI::Menu::Missions {

// Copies designer fields only. The service, callback, video request and subscriptions start empty,
// because the subscriptions' lambdas hold the source's this pointer; a copy needs its own Init.
RefreshMissionsFooter::RefreshMissionsFooter(const RefreshMissionsFooter& o)
    : Engine::Behaviour(o), _localizations(o._localizations), _countdown(o._countdown), _timerLayout(o._timerLayout),
      _watchArmMovement(o._watchArmMovement), _refreshButton(o._refreshButton) {}

void RefreshMissionsFooter::Init(Hideout::Missions::MissionService* missionService,
                                 const Localization::IStrings* strings, RefreshUI missionScreenRefresh) {
    _missionService = missionService;
    _missionScreenRefresh = std::move(missionScreenRefresh);
    Core::LabelLocalizationExtension::SetLabels(_localizations, strings);
}

void RefreshMissionsFooter::OnEnable() {
    if (_refreshButton) _clicked = _refreshButton->onClick().Subscribe([this] { OnRefreshClicked(); });
}

// Assigning an empty subscription lets go of the old one, so the lambda's raw this is not called
// while disabled.
void RefreshMissionsFooter::OnDisable() { _clicked = {}; }

// Also runs on gained focus, perhaps several times in a row; assigning the subscriptions replaces
// earlier ones instead of adding to them.
void RefreshMissionsFooter::OnShowing() {
    SetupCountdown();
    AlignText();
    if (_countdown) {
        _countdownFinished = _countdown->finished().Subscribe([this](Core::Countdown&) { OnCountdownFinished(); });
        _countdownUpdated = _countdown->updated().Subscribe([this](Core::Countdown&) { AlignText(); });
    }
    if (_watchArmMovement) _watchArmMovement->Setup();
}

void RefreshMissionsFooter::OnHid() {
    _countdownFinished = {};
    _countdownUpdated = {};
    if (_watchArmMovement) _watchArmMovement->StopAndReset();
}

// Does nothing when the state already matches, so repeated calls cause no extra activation or
// layout.
void RefreshMissionsFooter::SetActive(bool active) {
    if (sceneObject()->activeSelf() == active) return;
    sceneObject()->SetActive(active);
    if (active) AlignText();
}

void RefreshMissionsFooter::SetupCountdown() {
    if (!_missionService || !_countdown) return;
    if (const auto next = _missionService->nextRefreshTime()) _countdown->setEnd(*next);
}

// A click while a video request is still pending is dropped, so one video cannot be asked for
// twice.
void RefreshMissionsFooter::OnRefreshClicked() {
    if (_video.pending()) return;
    _video.Play(Placement, Engine::Handle<Engine::Behaviour>(this), [this] { ReRollMissions(); });
}

void RefreshMissionsFooter::ReRollMissions() {
    if (!_missionService) return;
    _missionService->ForceRefreshMissions();
    if (_missionScreenRefresh) _missionScreenRefresh();
}

// The new end time is read after TryRefreshMissions has succeeded, so the countdown restarts from
// the service's updated time.
void RefreshMissionsFooter::OnCountdownFinished() {
    if (!_missionService || !_missionService->TryRefreshMissions()) return;
    if (_missionScreenRefresh) _missionScreenRefresh();
    SetupCountdown();
}

void RefreshMissionsFooter::AlignText() {
    if (_timerLayout) _timerLayout->Align();
}

// The copy constructor left these pointers on the source's objects; the map turns them to the
// clone's own.
void RefreshMissionsFooter::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    Core::LabelLocalizationExtension::OnCloned(_localizations, map);
    _countdown = map.Map(_countdown);
    _timerLayout = map.Map(_timerLayout);
    _watchArmMovement = map.Map(_watchArmMovement);
    _refreshButton = map.Map(_refreshButton);
}

void RefreshMissionsFooter::Reflect(Engine::TypeBuilder<RefreshMissionsFooter>& t) {
    using F = RefreshMissionsFooter;
    t.Name("RefreshMissionsFooter")
        .Base<Engine::Behaviour>()
        .Field("_localizations", &F::_localizations)
        .Field("_countdown", &F::_countdown)
        .Field("_timerLayout", &F::_timerLayout)
        .Field("_watchArmMovement", &F::_watchArmMovement)
        .Field("_refreshButton", &F::_refreshButton);
}

} // namespace Vellgate::UI::Menu::Missions
