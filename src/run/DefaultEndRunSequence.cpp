/*
 * Turns a fatal hit into a revive or the end of the run. StartSequence switches the camera and
 * starts a wait whose callback enters CheckForRevive; that revives, ends the run or shows the
 * popup, whose answer comes back through OnRevivalPopupHid. The wait, the answer and the asking
 * routine each carry the generation they were made under, and Stop moves the counter on, so late
 * ones fall away.
 */
#include "run/DefaultEndRunSequence.h"

#include "analytics/ISingleRunAnalytics.h"
#include "core/app/RoutineUtil.h"
#include "core/logging/Log.h"
#include "core/states/IStateMachine.h"
#include "engine/routines/Routine.h"
#include "liveops/progression/IPlayersJourneyService.h"
#include "onboarding/OnboardingSaveKey.h"
#include "persistence/save/ChangeableStatsData.h"
#include "persistence/save/ISaveGame.h"
#include "run/GameMode.h"
#include "run/IGameController.h"
#include "run/IRun.h"
#include "run/IRunData.h"
#include "run/camera/CameraDeathState.h"
#include "run/camera/CameraFallingDeathState.h"
#include "run/camera/CameraState.h"
#include "run/character/ICharacter.h"
#include "run/level/GameData.h"
#include "run/level/ILevel.h"
#include "run/level/WaitForGameTime.h"
#include "ui/core/IUISystem.h"
#include "ui/run/RevivalPopup.h"

namespace Vellgate::Run {

using Character::CollisionType;
using Core::Logging::Log;

bool DefaultEndRunSequence::_debugAutoRevive = false;
const std::shared_ptr<Log> DefaultEndRunSequence::_log = Log::Create("DefaultEndRunSequence");

DefaultEndRunSequence::DefaultEndRunSequence(Parts parts, std::function<bool(const IRun&)> stillCurrent)
    : _parts(std::move(parts)), _stillCurrent(std::move(stillCurrent)) {}

DefaultEndRunSequence::~DefaultEndRunSequence() { Stop(); }

// On a fresh object Stop makes the generation 1 and the increment here makes it 2, which the
// callback keeps. A run without a level or character counts as CollisionType::Default, so it gets
// the medium delay and the plain death camera.
void DefaultEndRunSequence::StartSequence(IRun& run) {
    Stop();
    _run = &run;
    const unsigned generation = ++_generation;
    Character::ICharacter* character = run.level() ? run.level()->character() : nullptr;
    const CollisionType collision = character ? character->lastCollisionType() : CollisionType::Default;
    if (_parts.cameraMachine) {
        if (collision == CollisionType::Fall || collision == CollisionType::FallBackwards)
            _parts.cameraMachine->ChangeState<Camera::CameraFallingDeathState>();
        else _parts.cameraMachine->ChangeState<Camera::CameraDeathState>();
    }
    _wait = Core::App::RoutineUtil::StartRoutine(Level::WaitForGameTime::ThenInvoke(
        GetRevivePopupDelayForCollision(collision), _parts.gameTime, [this, generation] {
            // The handle is dropped first, so a Stop reached from inside CheckForRevive does not
            // try to stop the routine running this callback.
            _wait = {};
            if (generation == _generation) CheckForRevive();
        }));
}

void DefaultEndRunSequence::Stop() {
    // Stopping the routines cannot take back a popup already shown; the new generation makes its
    // answer be ignored.
    ++_generation;
    if (_wait) Core::App::RoutineUtil::StopRoutine(_wait);
    _wait = {};
    if (_askAgain) Core::App::RoutineUtil::StopRoutine(_askAgain);
    _askAgain = {};
}

// Without game data the delay is 0, and as CanRevive is then false too, the run ends without an
// offer unless debug auto-revive is on.
float DefaultEndRunSequence::GetRevivePopupDelayForCollision(CollisionType collisionType) const {
    const Level::GameData* data = _parts.gameData.get();
    if (!data) return 0.0f;
    switch (collisionType) {
    case CollisionType::Moving:
    case CollisionType::Fall:
    case CollisionType::FallBackwards:
        return data->revivePopupDelayShort();
    case CollisionType::StraightLowHigh:
        return data->revivePopupDelayLong();
    default:
        return data->revivePopupDelayMedium();
    }
}

bool DefaultEndRunSequence::CanRevive() const {
    if (!_run || !_parts.gameData) return false;
    // Missing statistics count as 0 runs, which passes only if the requirement is 0 or less. A
    // missing onboarding key, by contrast, blocks nothing.
    const int runs = _parts.stats ? _parts.stats->stats().totalRuns() : 0;
    if (runs < _parts.gameData->requiredRunsToEnableRevive()) return false;
    if (Onboarding::OnboardingSaveKey* key = _parts.gameData->reviveAvailableOnboardingKey(); key && !key->completed())
        return false;
    if (!_run->gameMode() || !_run->gameMode()->canRevive()) return false;
    const auto* journey = _parts.playersJourney.get();
    if (!journey || journey->chapters().empty() || journey->chapters().front().chapterRewards().empty()) {
        // Failing here would leave the run hanging in death for ever.
        _log->Error("Revive needs the players' journey's first reward; the run ends without one.");
        return false;
    }
    // Reaching the score exactly is enough: with 500 required, 499 gives false and 500 true.
    return journey->totalAccumulatedScore() >=
           journey->chapters().front().chapterRewards().front().totalRequiredScore();
}

void DefaultEndRunSequence::CheckForRevive() {
    std::shared_ptr<IGameController> controller = _parts.gameController ? _parts.gameController() : nullptr;
    if (!StillCurrent() || !controller) return;
    IRun& run = *_run;
    if (_debugAutoRevive) {
        controller->Revive();
        return;
    }
    // The whole && chain is the condition, so the popup is resolved only once CanRevive holds; a
    // null at any link leads to EndRun.
    std::shared_ptr<UI::Run::RevivalPopup> popup =
        CanRevive() && _parts.ui && _parts.revivalPopup ? _parts.revivalPopup() : nullptr;
    if (popup) {
        const unsigned generation = _generation;
        UI::Run::RevivalPopup::Payload payload;
        payload.reviveCost = run.runData() ? run.runData()->reviveKeyCost() : 0;
        payload.onHid = [this, generation, &run](const UI::Run::RevivalPopup::Result& result) {
            if (generation != _generation) return;
            OnRevivalPopupHid(run, result.didRevive, static_cast<int>(result.revivalType), result.reviveWithAdOption);
        };
        popup->Show(std::move(payload));
        _askAgain = Core::App::RoutineUtil::StartRoutine(AskAgainUntilShown(popup, generation));
        return;
    }
    controller->EndRun();
}

// The popup is taken by value so that the coroutine keeps it alive between frames.
Engine::Routine DefaultEndRunSequence::AskAgainUntilShown(std::shared_ptr<UI::Run::RevivalPopup> popup,
                                                          unsigned generation) {
    // An accepted request is on the stack once its screenshot has come, at
    // the end of the frame it was made in.
    for (;;) {
        // Yielding first gives the request Show has just made a frame to be accepted before it is
        // repeated.
        co_yield nullptr;
        if (generation != _generation || !popup->isOpen() || popup->isOnStack()) break;
        popup->ShowAgain();
    }
    _askAgain = {};
}

void DefaultEndRunSequence::OnRevivalPopupHid(IRun& run, bool didRevive, int revivalType, bool reviveWithAdOption) {
    std::shared_ptr<IGameController> controller = _parts.gameController ? _parts.gameController() : nullptr;
    // The state may have changed while the popup was open, so it is checked again; a failed check
    // drops the answer, analytics included.
    if (!StillCurrent() || _run != &run || !controller) return;
    IRunData* data = run.runData();
    if (data) data->singleRunAnalytics().RevivePopupClosed(reviveWithAdOption);
    if (!didRevive) {
        controller->EndRun();
        return;
    }
    // The popup has counted the kind of revive in the run data.
    const auto type = static_cast<UI::Run::RevivalType>(revivalType);
    // The cost rises only after the revive, so the popup's price holds for this one. Kinds other
    // than ChipRevive leave it alone and are reported with false.
    controller->Revive();
    const bool withKeys = type == UI::Run::RevivalType::ChipRevive;
    if (withKeys && data) data->IncrementReviveCost();
    if (data) data->singleRunAnalytics().ReviveUsed(withKeys);
}

} // namespace Vellgate::Run
