/*
 * Runs a timed scale and fade over two lists of graphics, giving both the same values. OnEnable
 * rewinds the timer and shows the starting state, then Update blends from the x to the y of the
 * two ranges until the duration has passed. Disabling midway leaves the graphics as they are, and
 * the next enable starts over.
 */
#include "ui/core/ScaleAndFadeGraphic.h"

#include "engine/base/MathUtil.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "ui/core/SetGraphicColor.h"

namespace Vellgate::UI::Core {

void ScaleAndFadeGraphic::OnEnable() {
    _durationTimer = 0.0f;
    _playing = _duration > 0.0f;
    // No duration: the end state at once (a 0/0 share would show NaN).
    if (_playing) {
        Apply(_scaleFromTo.x, _fadeFromTo.x);
    } else {
        Apply(_scaleFromTo.y, _fadeFromTo.y);
    }
}

void ScaleAndFadeGraphic::OnDisable() { _playing = false; }

void ScaleAndFadeGraphic::Update() {
    if (!_playing) return;
    const float p = Engine::Clamp01(_durationTimer / _duration);
    Apply(_scaleFromTo.x + p * scalingSpan(), _fadeFromTo.x + p * fadingSpan());
    // Tests the time just shown, before this frame's delta is added, so the end state is applied
    // before playing stops. With a duration of 0.3 and frames of 0.2 the shares are 0, 0.67 and 1,
    // and the third update ends it.
    if (_duration < _durationTimer) _playing = false;
    _durationTimer += Engine::Time::deltaTime();
}

void ScaleAndFadeGraphic::Apply(float scale, float alpha) {
    for (Engine::Graphic* g : _graphics) {
        if (!g) continue;
        g->transform()->setLocalScale(Engine::Vector3(scale));
        Engine::Color c = g->color();
        // Only the alpha is replaced; the graphic keeps its own red, green and blue.
        c.a = alpha;
        g->setColor(c);
    }
    for (SetGraphicColor* g : _setGraphics) {
        if (!g) continue;
        g->transform()->setLocalScale(Engine::Vector3(scale));
        g->setOpacity(alpha);
    }
}

std::unique_ptr<Engine::Component> ScaleAndFadeGraphic::Clone() const {
    return std::unique_ptr<Engine::Component>(new ScaleAndFadeGraphic(*this));
}

void ScaleAndFadeGraphic::Reflect(Engine::TypeBuilder<ScaleAndFadeGraphic>& t) {
    t.Name("ScaleAndFadeGraphic")
        .Base<Engine::Behaviour>()
        .Field("_graphics", &ScaleAndFadeGraphic::_graphics)
        .Field("_setGraphics", &ScaleAndFadeGraphic::_setGraphics)
        .Field("_duration", &ScaleAndFadeGraphic::_duration)
        .Field("_scaleFromTo", &ScaleAndFadeGraphic::_scaleFromTo)
        .Field("_fadeFromTo", &ScaleAndFadeGraphic::_fadeFromTo);
}

} // namespace Vellgate::UI::Core
