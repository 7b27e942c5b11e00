/*
 * Shows the season's name, time left and tier progress, and moves the bar as XP arrives. OnEnable
 * subscribes to the service's XP event and fills the view at once; each event then starts
 * AnimateSlider, a routine that spreads the change over several frames towards a value read once
 * at its start. OnDisable drops the subscription, so XP events reach the bar only while the
 * behaviour is enabled.
 */
#include "liveops/views/SeasonPassButtonProgressState.h"

#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "liveops/progression/ISeasonPassService.h"
#include "liveops/views/SeasonPassViewServices.h"
#include "localization/IStrings.h"
#include "ui/core/Countdown.h"
#include "ui/core/LocalizedText.h"
#include "ui/core/UISlider.h"

#include <algorithm>

namespace Vellgate::LiveOps::Views {

void SeasonPassButtonProgressState::OnEnable() {
    auto* service = SeasonPassViewServices::SeasonPass();
    // Without a service or a season nothing is subscribed or written, and the view keeps what it
    // last showed.
    if (!service || !service->hasCurrentSeason()) return;
    _xpAccumulated = service->onXpAccumulated().Subscribe([this] { UpdateSliderValue(); });
    SetupValues();
}

void SeasonPassButtonProgressState::OnDisable() {
    _xpAccumulated = {};
    // AnimateSlider clears the flag only when it runs to its end, so it is cleared here as well.
    _animating = false;
}

void SeasonPassButtonProgressState::SetupValues() {
    auto* service = SeasonPassViewServices::SeasonPass();
    if (_seasonName) {
        const auto* strings = SeasonPassViewServices::Strings();
        _seasonName->setText(strings ? UI::Core::LocalizedText::Of(*strings, "SeasonPassName") : "SeasonPassName");
    }
    const auto info = service ? service->GetCurrentSeasonInfo() : std::nullopt;
    if (_timeRemaining) {
        const auto end = info ? info->timePeriod().end() : std::nullopt;
        _timeRemaining->sceneObject()->SetActive(end.has_value());
        if (end) _timeRemaining->setEnd(*end);
    }
    if (_slider) _slider->setValue(GetSliderProgressValue());
}

float SeasonPassButtonProgressState::GetSliderProgressValue() const {
    auto* service = SeasonPassViewServices::SeasonPass();
    int progress = 0;
    int target = 0;
    Progression::SeasonPassTierKind kind = Progression::SeasonPassTierKind::BeyondBank;
    if (!service || !service->TryGetCurrentTierXpProgress(progress, target, kind)) return 0.0f;
    if (kind == Progression::SeasonPassTierKind::BeyondBank) return 1.0f;
    // 30 of 120 XP gives 0.25; a target of 0 counts as a full bar, which also avoids dividing by
    // zero.
    return target > 0 ? static_cast<float>(progress) / static_cast<float>(target) : 1.0f;
}

void SeasonPassButtonProgressState::UpdateSliderValue() { StartRoutine(AnimateSlider()); }

Engine::Routine SeasonPassButtonProgressState::AnimateSlider() {
    const float end = GetSliderProgressValue();
    const float start = _slider ? _slider->value() : end;
    _animating = true;
    float elapsed = 0.0f;
    // A duration of 0 or less skips the loop: the bar jumps straight to end, and the division
    // below is not reached with 0.
    while (_slider && elapsed < _animationDuration) {
        const float t = std::clamp(elapsed / _animationDuration, 0.0f, 1.0f);
        // Going from 0.2 to 0.6, a curve value of 0.5 sets the bar to 0.4.
        _slider->setValue(start + (end - start) * _animationCurve.Evaluate(t));
        co_yield nullptr;
        elapsed += Engine::Time::unscaledDeltaTime();
    }
    // Lands exactly on end, since the loop leaves off before it has drawn t = 1.
    if (_slider) _slider->setValue(end);
    _animating = false;
    _onSliderAnimationDone.Publish();
}

void SeasonPassButtonProgressState::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _seasonName = map.Map(_seasonName);
    _timeRemaining = map.Map(_timeRemaining);
    _slider = map.Map(_slider);
}

void SeasonPassButtonProgressState::Reflect(Engine::TypeBuilder<SeasonPassButtonProgressState>& t) {
    using C = SeasonPassButtonProgressState;
    t.Name("SeasonPassButtonProgressState")
        .Base<Engine::Behaviour>()
        .Field("_seasonName", &C::_seasonName)
        .Field("_timeRemaining", &C::_timeRemaining)
        .Field("_slider", &C::_slider)
        .Field("_animationDuration", &C::_animationDuration)
        .Field("_animationCurve", &C::_animationCurve);
}

} // namespace Vellgate::LiveOps::Views
