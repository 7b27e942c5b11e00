#include "rendering/FogEffect.h"

#include "engine/base/MathUtil.h"
#include "engine/render/Shader.h"

#include <algorithm>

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
    float start = settings.fogStart;
    float end = settings.fogEnd;
    if (_limited) {
        end = std::min(end, _farDistance);
        start = std::min(start, end);
    }
    Engine::Shader::SetGlobalColor(FogColorId(), settings.fogColor);
    Engine::Shader::SetGlobalFloat(DistanceFogStartId(), start);
    Engine::Shader::SetGlobalFloat(DistanceFogEndId(), end);
    Engine::Shader::SetGlobalFloat(HeightFogStartId(), settings.heightFogStart);
    Engine::Shader::SetGlobalFloat(HeightFogEndId(), settings.heightFogEnd);
}

} // namespace Vellgate::Rendering
