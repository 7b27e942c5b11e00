/*
 * Shows a power number with an optional next value and animates the step from one to the other.
 * Init supplies the format and colour that Setup uses for the next value, so it belongs before the
 * first Setup. The count-up routine reads its start and target from _currentPower and _nextPower
 * when started, and commits new values only at its end through Setup. Stopping it midway therefore
 * leaves both members at their old values.
 */
#include "ui/presentation/assignees/PowerElement.h"

#include "core/app/RoutineUtil.h"
#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/Routine.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/tween/TweenManager.h"
#include "localization/StringID.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/LocalizedText.h"
#include "ui/presentation/AssigneeTweens.h"
#include "ui/presentation/assignees/LevelUpElement.h"

#include <cmath>

namespace Vellgate::UI::Presentation {

using Vellgate::Core::App::RoutineUtil;

void PowerElement::Init(const Localization::IStrings& strings) {
    _nextPowerStringFormat = Core::LocalizedText::Of(strings, Localization::StringID::ColoredNextFormat);
    _nextTextColorHex = LevelUpElement::HexOf(_nextTextColor);
}

void PowerElement::SetActive(bool active) { sceneObject()->SetActive(active); }

// Without a next power the container is hidden, but _nextPower and the label text keep their
// earlier values.
void PowerElement::Setup(int currentPower, std::optional<int> nextPower) {
    if (_nextPowerContainer) _nextPowerContainer->SetActive(nextPower.has_value());
    if (nextPower) {
        _nextPower = *nextPower;
        if (_nextPowerLabel)
            _nextPowerLabel->setText(Engine::Format(_nextPowerStringFormat, _nextTextColorHex, *nextPower));
    }
    _currentPower = currentPower;
    ShowCurrent(currentPower);
}

void PowerElement::ShowCurrent(int value) {
    if (_currentPowerLabel) _currentPowerLabel->setText(std::to_string(value));
    if (_currentPowerLayout) _currentPowerLayout->Align();
}

// Does not touch the stored powers: the stopped routine never reaches its closing lines, so
// callers must move _nextPower on themselves if needed.
void PowerElement::StopRunning() {
    if (_countUpTween) {
        _countUpTween->Complete();
        _countUpTween.reset();
    }
    if (_countUpRoutine) RoutineUtil::StopRoutine(_countUpRoutine);
    _countUpRoutine = {};
}

Engine::RoutineHandle PowerElement::StartCountUpAndUpdatePower(int newNextPower) {
    if (_countUpStarted) {
        StopRunning();
        // Takes over the target of the interrupted step. With 10 shown, 20 next and a running
        // count-up that was given 30, a call with 40 counts from 10 to 30 and then shows 40 as
        // next.
        _nextPower = _nextNextPower;
    }
    _countUpStarted = true;
    _countUpRoutine = RoutineUtil::StartRoutine(DoCountUp(_currentPower, _nextPower, newNextPower, false));
    return _countUpRoutine;
}

Engine::RoutineHandle PowerElement::StartCountUpAndHideNext() {
    if (_countUpStarted) StopRunning();
    _countUpStarted = true;
    // The -1 is a filler; the hiding branch of DoCountUp does not display it.
    _countUpRoutine = RoutineUtil::StartRoutine(DoCountUp(_currentPower, _nextPower, -1, true));
    return _countUpRoutine;
}

void PowerElement::StopCountUpAndUpdatePowerRoutine() { StopRunning(); }

Engine::Routine PowerElement::DoCountUp(int from, int to, int newNextPower, bool hideNext) {
    _nextNextPower = newNextPower;
    // With no active tween manager the animation is skipped and the final values appear at once.
    if (Engine::TweenManager* tweens = Engine::TweenManager::active()) {
        auto tween = tweens->To<float>([from] { return static_cast<float>(from); },
                                       [this](float value) { ShowCurrent(static_cast<int>(std::lround(value))); },
                                       static_cast<float>(to), _countUpTime);
        _countUpTween = tween;
        co_yield tween;
        // Released once finished, so a later StopRunning has no old tween to complete.
        _countUpTween.reset();
    }
    AssigneeTweens::PunchScale(_currentPowerLabel ? _currentPowerLabel->transform() : nullptr, 0.5f, 0.2f);
    if (hideNext) {
        Setup(to);
        if (_nextPowerContainer) _nextPowerContainer->SetActive(false);
    } else {
        Setup(to, newNextPower);
        AssigneeTweens::PunchScale(_nextPowerLabel ? _nextPowerLabel->transform() : nullptr, 0.5f, 0.2f);
    }
    _currentPower = to;
    // Needed for the hiding case, where Setup was called without a next power and left _nextPower
    // alone.
    _nextPower = newNextPower;
}

// The text colour asset is not remapped and stays the one the clone was copied with.
void PowerElement::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _currentPowerLabel = map.Map(_currentPowerLabel);
    _currentPowerLayout = map.Map(_currentPowerLayout);
    _nextPowerLabel = map.Map(_nextPowerLabel);
    _nextPowerContainer = map.Map(_nextPowerContainer);
}

void PowerElement::Reflect(Engine::TypeBuilder<PowerElement>& t) {
    t.Name("PowerElement")
        .Base<Engine::Behaviour>()
        .Field("_currentPowerLabel", &PowerElement::_currentPowerLabel)
        .Field("_currentPowerLayout", &PowerElement::_currentPowerLayout)
        .Field("_nextPowerLabel", &PowerElement::_nextPowerLabel)
        .Field("_nextPowerContainer", &PowerElement::_nextPowerContainer)
        .Field("_countUpTime", &PowerElement::_countUpTime)
        .Field("_nextTextColor", &PowerElement::_nextTextColor);
}

} // namespace Vellgate::UI::Presentation
