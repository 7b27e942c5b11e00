/*
 * Writes an animated colour into the property blocks of its target renderers. DoUpdate computes
 * the colour from the mode, speed and curve, and OnDisable can put the source colour back; both go
 * through Write, which picks the property and visits the targets.
 */
#include "rendering/MaterialColorAnimator.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

namespace Vellgate::Rendering {

namespace {

Engine::MaterialPropertyBlock& SharedBlock() {
    static Engine::MaterialPropertyBlock block;
    return block;
}

int ColorId() {
    static const int id = Engine::Shader::PropertyToID("_Color");
    return id;
}

} // namespace

void MaterialColorAnimator::Reflect(Engine::TypeBuilder<MaterialColorAnimator>& t) {
    t.Name("MaterialColorAnimator")
        .Base<Engine::Behaviour>()
        .Field("_randomizeTime", &MaterialColorAnimator::_randomizeTime)
        .Field("_customPropertyName", &MaterialColorAnimator::_customPropertyName)
        .Field("_speed", &MaterialColorAnimator::_speed)
        .Field("_resetOnDisable", &MaterialColorAnimator::_resetOnDisable);
}

void MaterialColorAnimator::Awake() {
    // Looked up once; until then the id is -1 and Write falls back to "_Color".
    if (hasCustomProperty()) _customPropertyId = Engine::Shader::PropertyToID(_customPropertyName);
    TimedAnimator::Awake();
}

void MaterialColorAnimator::OnDisable() {
    // Does not depend on the mode, so the source colour is written even under AnimationMode::None.
    if (_resetOnDisable) Write(_colorSource);
}

void MaterialColorAnimator::DoUpdate() {
    if (_animationMode == AnimationMode::None) return;
    Write(ColorValue(_animationMode, _speed, _curve, _colorSource, _colorTarget));
}

void MaterialColorAnimator::Write(Engine::Color color) {
    const int id = hasCustomProperty() && _customPropertyId >= 0 ? _customPropertyId : ColorId();
    Engine::MaterialPropertyBlock& block = SharedBlock();
    for (Engine::MeshRenderer* renderer : _targets) {
        if (!renderer) continue;
        // The block is shared, so it is filled from this renderer first; otherwise it would pass
        // on what the previous one left in it.
        renderer->GetPropertyBlock(block);
        block.SetColor(id, color);
        renderer->SetPropertyBlock(block);
    }
}

} // namespace Vellgate::Rendering
