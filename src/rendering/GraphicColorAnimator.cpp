/*
 * Works out one colour per update from the mode, speed, curve and the two end colours, then writes
 * that same value to each graphic that is set, so the targets stay in step with one another.
 */
#include "rendering/GraphicColorAnimator.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Graphic.h"

namespace Vellgate::Rendering {

void GraphicColorAnimator::Reflect(Engine::TypeBuilder<GraphicColorAnimator>& t) {
    t.Name("GraphicColorAnimator")
        .Base<Engine::Behaviour>()
        .Field("_randomizeTime", &GraphicColorAnimator::_randomizeTime)
        .Field("_speed", &GraphicColorAnimator::_speed);
}

void GraphicColorAnimator::DoUpdate() {
    if (_animationMode == AnimationMode::None) return;
    const Engine::Color color = ColorValue(_animationMode, _speed, _curve, _colorSource, _colorTarget);
    for (Engine::Graphic* graphic : _targets)
        if (graphic) graphic->setColor(color);
}

} // namespace Vellgate::Rendering
