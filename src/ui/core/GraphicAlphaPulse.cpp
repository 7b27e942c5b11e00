/*
 * Pulses a graphic's alpha with one looping tween whose value is the time within a single pass.
 * AlphaAt turns that time into an alpha, so the waits and fades need no tweens of their own, and
 * playing the value backward runs the pass in reverse. OnEnable replaces the tween and OnDestroy
 * kills it.
 */
#include "ui/core/GraphicAlphaPulse.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Handle.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Graphic.h"

namespace Vellgate::UI::Core {

namespace {

constexpr float PulseGap = 0.5f;

// The alpha at a time of one forward pass: wait, dim, wait, brighten.
float AlphaAt(float time, float startAlpha, float fadeTo, float duration) {
    auto fade = [duration](float from, float to, float into) {
        // With a duration of 0 the last phase starts at into 0, and the test avoids 0 / 0 by going
        // straight to the end value.
        const float t = duration > 0.0f ? into / duration : 1.0f;
        return from + (to - from) * Engine::Easing::Evaluate(Engine::Easing::Default, t);
    };
    // With a duration of 1 the start alpha holds until 0.5, dimming runs to 1.5, fadeTo holds
    // until 2 and brightening ends at 3, which is the length computed in OnEnable.
    if (time < PulseGap) return startAlpha;
    if (time < PulseGap + duration) return fade(startAlpha, fadeTo, time - PulseGap);
    if (time < 2.0f * PulseGap + duration) return fadeTo;
    return fade(fadeTo, 1.0f, time - 2.0f * PulseGap - duration);
}

} // namespace

void GraphicAlphaPulse::OnEnable() {
    if (_sequence) _sequence->Kill();
    _sequence = nullptr;
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    if (!_graphic || !tweens) return;
    const float startAlpha = _graphic->color().a;
    const float length = 2.0f * PulseGap + 2.0f * _duration;
    Engine::Handle<Engine::Graphic> graphic = _graphic;
    // Copied for the callback, so later changes to the fields count from the next enabling.
    const float fadeTo = _fadeTo;
    const float duration = _duration;
    // One pass of the timeline as a single value, so the library can play it
    // forward and backward without end.
    _sequence = tweens->To<float>([] { return 0.0f; },
                                  [graphic, startAlpha, fadeTo, duration](float time) {
                                      Engine::Graphic* g = graphic.get();
                                      if (!g) return;
                                      // Reads the colour afresh at each step, so red, green and
                                      // blue set elsewhere survive.
                                      Engine::Color c = g->color();
                                      c.a = AlphaAt(time, startAlpha, fadeTo, duration);
                                      g->setColor(c);
                                  },
                                  length, length);
    // Must stay linear: the value has to equal elapsed seconds, and the easing is applied inside
    // each fade.
    _sequence->SetEase(Engine::Ease::Linear).SetLoops(-1, Engine::LoopType::Yoyo).SetTarget(this);
}

void GraphicAlphaPulse::OnDestroy() {
    if (_sequence) _sequence->Kill();
    _sequence = nullptr;
}

std::unique_ptr<Engine::Component> GraphicAlphaPulse::Clone() const {
    auto copy = std::unique_ptr<GraphicAlphaPulse>(new GraphicAlphaPulse(*this));
    // Otherwise the copy's OnEnable would kill the tween it shares with the original.
    copy->_sequence = nullptr;
    return copy;
}

void GraphicAlphaPulse::Reflect(Engine::TypeBuilder<GraphicAlphaPulse>& t) {
    t.Name("GraphicAlphaPulse")
        .Base<Engine::Behaviour>()
        .Field("_graphic", &GraphicAlphaPulse::_graphic)
        .Field("_duration", &GraphicAlphaPulse::_duration)
        .Field("_fadeTo", &GraphicAlphaPulse::_fadeTo);
}

} // namespace Vellgate::UI::Core
