/*
 * Interpolates between two fog looks and writes the result to shader globals. The limit stored by
 * LimitFogDistance is read only in ApplyEffectSettings, so a change of limit shows once settings
 * are applied again. Each property id is looked up on the first call of its function and kept in a
 * local static.
 */
#include "rendering/FogEffect.h"

#include "engine/base/MathUtil.h"
#include "engine/render/Shader.h"

namespace Vellgate::Rendering {

int FogEffect::FogColorId() {
    static const int id = Engine::Shader::PropertyToID("_FogColor");
    return id;
}
int FogEffect::DistanceFogStartId() {
    static const int id = Engine::Shader::PropertyToID("_DistanceFogStart");
    return id;
}
int FogEffect::DistanceFogEndId() {
    static const int id = Engine::Shader::PropertyToID("_DistanceFogEnd");
    return id;
}
int FogEffect::HeightFogStartId() {
    static const int id = Engine::Shader::PropertyToID("_HeightFogStart");
    return id;
}
int FogEffect::HeightFogEndId() {
    static const int id = Engine::Shader::PropertyToID("_HeightFogEnd");
    return id;
}

// No clamp is made here on t; the ends, start and height range are each interpolated on their own.
FogSettings FogEffect::Blend(const FogSettings& from, const FogSettings& to, float t) const {
    FogSettings out;
    out.fogColor = Engine::Lerp(from.fogColor, to.fogColor, t);
    out.fogStart = Engine::Lerp(from.fogStart, to.fogStart, t);
    out.fogEnd = Engine::Lerp(from.fogEnd, to.fogEnd, t);
    out.heightFogStart = Engine::Lerp(from.heightFogStart, to.heightFogStart, t);
    out.heightFogEnd = Engine::Lerp(from.heightFogEnd, to.heightFogEnd, t);
    return out;
}

void FogEffect::ApplyEffectSettings(const FogSettings& settings) {
    // The excess is how far the fog reaches past the limit. With fog 30..150 and a limit of 90 it
    // is 60, so the fog becomes 0..90; a nearer start can go negative. Height fog is written
    // unshifted.
    const float excess = _limited && _farDistance < settings.fogEnd ? settings.fogEnd - _farDistance : 0.0f;
    Engine::Shader::SetGlobalFloat(DistanceFogStartId(), settings.fogStart - excess / 2.0f);
    Engine::Shader::SetGlobalFloat(DistanceFogEndId(), settings.fogEnd - excess);
    Engine::Shader::SetGlobalFloat(HeightFogStartId(), settings.heightFogStart);
    Engine::Shader::SetGlobalFloat(HeightFogEndId(), settings.heightFogEnd);
    Engine::Shader::SetGlobalColor(FogColorId(), settings.fogColor);
}

} // namespace Vellgate::Rendering
