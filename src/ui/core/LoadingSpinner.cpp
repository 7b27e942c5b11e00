/*
 * Builds a ring of dot images once and pulses them from a routine. OnEnable lays the ring out
 * before it starts Spin, because UpdateDots walks the _dots list that LayOut fills. Each step
 * turns _spinTimer into a phase per dot, and OnDisable stops the routine, which has no end of its
 * own.
 */
#include "ui/core/LoadingSpinner.h"

#include "core/app/RoutineUtil.h"
#include "engine/base/Math.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Vellgate::UI::Core {

namespace {
// A triangle wave that rises from 0 to length and falls back over 2 * length. With length 4, t = 1
// gives 1, t = 6 gives 2 and t = 9 gives 1 again. fmod keeps the sign of t, so a negative
// remainder is shifted up by one period: -1 becomes 7 and gives 1.
float PingPong(float t, float length) {
    if (length <= 0.0f) return 0.0f;
    const float cycle = std::fmod(t, length * 2.0f);
    const float positive = cycle < 0.0f ? cycle + length * 2.0f : cycle;
    return length - std::fabs(positive - length);
}
} // namespace

void LoadingSpinner::OnEnable() {
    if (!_inited) LayOut();
    _routine = Vellgate::Core::App::RoutineUtil::StartRoutine(Spin());
}

void LoadingSpinner::OnDisable() {
    Vellgate::Core::App::RoutineUtil::StopRoutine(_routine);
    _routine = Engine::RoutineHandle();
}

void LoadingSpinner::LayOut() {
    _inited = true;
    _rectTransform = Engine::RectTransform::Of(sceneObject());
    Engine::Transform* self = transform();
    // Existing children are removed from the last to the first, so the indices still to be visited
    // stay valid.
    for (int i = self->childCount() - 1; i >= 0; --i)
        Engine::SceneObject::Destroy(self->GetChild(i)->sceneObject());
    _dots.clear();
    const float width = _rectTransform ? _rectTransform->sizeDelta().x : 0.0f;
    // Half a dot is taken off so that the dots stay inside the rectangle's width: width 1 and dot
    // 0.05 give a radius of 0.475.
    const float radius = width / 2.0f - _dotWidth / 2.0f;
    for (int i = 0; i < _dotCount; ++i) {
        Engine::SceneObject* dot = Engine::RectTransform::Create("Dot", self);
        Engine::RectTransform* rect = Engine::RectTransform::Of(dot);
        rect->setSizeDelta(Engine::Vector2(_dotWidth, _dotWidth));
        rect->setLocalScale(Engine::Vector3(1.0f));
        const float angle = glm::radians(static_cast<float>(i) * 360.0f / static_cast<float>(_dotCount));
        rect->setLocalPosition(Engine::Vector3(radius * std::cos(angle), radius * std::sin(angle), 0.0f));
        auto* image = dot->AddComponent<Engine::Image>();
        image->setSprite(_dotSprite);
        _dots.push_back(image);
    }
}

void LoadingSpinner::UpdateDots() {
    const float half = static_cast<float>(_dotCount) * 0.5f;
    for (std::size_t i = 0; i < _dots.size(); ++i) {
        // With 8 dots, half is 4: at timer 0, dot 4 is at full size and dot 0 at the minimum. A
        // quarter of _spinDuration shifts every phase by 2, so dot 2 becomes the largest.
        const float p =
            PingPong(static_cast<float>(i) + _spinTimer / _spinDuration * static_cast<float>(_dotCount), half);
        const float n = half > 0.0f ? p / half : 0.0f;
        Engine::Image* dot = _dots[i];
        // The peak fraction n scales the maximum, and the minimum is only a floor. std::clamp
        // needs each minimum to be no greater than its maximum.
        dot->transform()->setLocalScale(Engine::Vector3(std::clamp(n * _maxScale, _minScale, _maxScale)));
        dot->setColor(Engine::Color(1.0f, 1.0f, 1.0f, std::clamp(n * _maxAlpha, _minAlpha, _maxAlpha)));
    }
}

Engine::Routine LoadingSpinner::Spin() {
    for (;;) {
        // Drawn before the timer advances, so the first step after enabling shows the phase at
        // which the pulse stopped.
        UpdateDots();
        _spinTimer += Engine::Time::unscaledDeltaTime();
        co_yield nullptr;
    }
}

void LoadingSpinner::Reflect(Engine::TypeBuilder<LoadingSpinner>& t) {
    t.Name("LoadingSpinner")
        .Base<Engine::Behaviour>()
        .Field("_dotSprite", &LoadingSpinner::_dotSprite)
        .Field("_dotCount", &LoadingSpinner::_dotCount)
        .Field("_dotWidth", &LoadingSpinner::_dotWidth)
        .Field("_minScale", &LoadingSpinner::_minScale)
        .Field("_maxScale", &LoadingSpinner::_maxScale)
        .Field("_minAlpha", &LoadingSpinner::_minAlpha)
        .Field("_maxAlpha", &LoadingSpinner::_maxAlpha)
        .Field("_spinDuration", &LoadingSpinner::_spinDuration);
}

} // namespace Vellgate::UI::Core
