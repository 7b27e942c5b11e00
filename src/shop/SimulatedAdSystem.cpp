/*
 * Plays a pretend rewarded video with two routines: one waits and marks a video available, the
 * other counts a play down in the background popup and then reports back. TryPlayVideo and
 * StartVideo check the two state flags and meet in Play. A finished countdown clears the
 * availability flag, so the next play needs another availability wait first. The handle holds
 * whichever routine was started last.
 */
#include "shop/SimulatedAdSystem.h"

#include "core/app/RoutineUtil.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/Routine.h"
#include "engine/routines/WaitForSeconds.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "shop/AdBackgroundPopup.h"
#include "shop/NoVideosPopup.h"
#include "ui/core/IUISystem.h"
#include "ui/core/PopupResources.h"

namespace Vellgate::Shop {

using Core::App::RoutineUtil;

SimulatedAdSystem::SimulatedAdSystem(std::shared_ptr<UI::Core::IUISystem> ui) : _ui(std::move(ui)) {}

SimulatedAdSystem::~SimulatedAdSystem() { RoutineUtil::StopRoutine(_waitForPlayStatusRoutine); }

void SimulatedAdSystem::IsVideoAvailableAsync(std::function<void(bool)> onResponse) {
    _waitForPlayStatusRoutine = RoutineUtil::StartRoutine(WaitForAvailability(std::move(onResponse)));
}

// The callback is taken by value so the routine's own frame keeps it alive across the wait.
Engine::Routine SimulatedAdSystem::WaitForAvailability(std::function<void(bool)> onFinished) {
    co_yield Engine::WaitForSeconds(AvailabilityWaitTime);
    // Set before the callback runs, so a callback that starts a play at once finds the video
    // available.
    _isVideoAvailable = true;
    if (onFinished) onFinished(true);
}

void SimulatedAdSystem::TryPlayVideo(std::string_view source, std::function<void(bool)> onFinished) {
    if (_isVideoPlaying) return;
    if (!_isVideoAvailable) {
        _ui->popups().Get<NoVideosPopup>("noVideosPopup").Show({std::string(source), std::move(onFinished)});
        return;
    }
    Play(std::move(onFinished));
}

void SimulatedAdSystem::StartVideo(std::string_view, std::function<void(bool)> onFinished) {
    if (_isVideoPlaying || !_isVideoAvailable) return;
    Play(std::move(onFinished));
}

void SimulatedAdSystem::Play(std::function<void(bool)> onFinished) {
    // Shown before the routine starts, because the routine ends by waiting for this popup's object
    // to become inactive.
    _ui->popups().Get<AdBackgroundPopup>("adBackgroundPopup").Show();
    _waitForPlayStatusRoutine = RoutineUtil::StartRoutine(PlayVideoRoutine(std::move(onFinished)));
}

Engine::Routine SimulatedAdSystem::PlayVideoRoutine(std::function<void(bool)> onFinished) {
    auto& background = _ui->popups().Get<AdBackgroundPopup>("adBackgroundPopup");
    _isVideoPlaying = true;
    _timeLeft = VideoPlayTime;
    // The frame time is subtracted before the first yield. With frames of 0.4 s, the countdown
    // from 3.0 ends in the eighth pass at about -0.2, so the popup can be handed a value slightly
    // below zero.
    while (_timeLeft > 0.0f) {
        _timeLeft -= Engine::Time::deltaTime();
        background.UpdateTimeLeft(_timeLeft);
        co_yield nullptr;
    }
    background.UpdateTimeLeft(_timeLeft);
    // Both flags change when the countdown ends, not when the popup closes: IsVideoPlaying is
    // already false while the caller still waits for its answer.
    _isVideoAvailable = false;
    _isVideoPlaying = false;
    while (background.sceneObject()->activeInHierarchy())
        co_yield nullptr;
    if (onFinished) onFinished(true);
}

void SimulatedAdSystem::Reflect(Engine::TypeBuilder<SimulatedAdSystem>& t) {
    t.Name("SimulatedAdSystem").Implements<IAdSystem>();
}

void SimulatedAdSystem::CancelAd() {
    RoutineUtil::StopRoutine(_waitForPlayStatusRoutine);
    _waitForPlayStatusRoutine = {};
}

} // namespace Vellgate::Shop
