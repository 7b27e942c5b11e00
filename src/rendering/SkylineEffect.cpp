/*
 * Blends two skyline settings and writes a result to the background renderer's property block. The
 * two steps are independent: Blend touches no member, and ApplyEffectSettings takes finished
 * values.
 */
#include "rendering/SkylineEffect.h"

#include "engine/base/MathUtil.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

namespace Vellgate::Rendering {

SkylineSettings SkylineEffect::Blend(const SkylineSettings& from, const SkylineSettings& to, float t) const {
    SkylineSettings out;
    out.topColor = Engine::Lerp(from.topColor, to.topColor, t);
    out.bottomColor = Engine::Lerp(from.bottomColor, to.bottomColor, t);
    // Moving from 0 to 1 at t = 0.25 gives 0.25.
    out.gradientTop = Engine::Lerp(from.gradientTop, to.gradientTop, t);
    out.gradientBottom = Engine::Lerp(from.gradientBottom, to.gradientBottom, t);
    return out;
}

void SkylineEffect::ApplyEffectSettings(const SkylineSettings& settings) {
    if (!_renderer) return;
    // Looked up once per process. The names are close: the ones with an A take colours, the others
    // the gradient numbers.
    static const int topColor = Engine::Shader::PropertyToID("_GradientATop");
    static const int bottomColor = Engine::Shader::PropertyToID("_GradientABottom");
    static const int top = Engine::Shader::PropertyToID("_GradientTop");
    static const int bottom = Engine::Shader::PropertyToID("_GradientBottom");
    // Filling the block from the renderer first keeps properties set elsewhere, which
    // SetPropertyBlock would otherwise drop.
    _renderer->GetPropertyBlock(_propertyBlock);
    _propertyBlock.SetColor(topColor, settings.topColor);
    _propertyBlock.SetColor(bottomColor, settings.bottomColor);
    _propertyBlock.SetFloat(top, settings.gradientTop);
    _propertyBlock.SetFloat(bottom, settings.gradientBottom);
    _renderer->SetPropertyBlock(_propertyBlock);
}

} // namespace Vellgate::Rendering
