#pragma once
// The world fog: settings go to the shader globals "_FogColor",
// "_DistanceFogStart", "_DistanceFogEnd", "_HeightFogStart" and
// "_HeightFogEnd". With a far limit set (LimitFogDistance) below the fog's
// end, the distance fog ends at the limit and its start moves toward the
// camera by half as much (50..150 limited to 100 is 25..100); a fog that
// ends within the limit is unchanged. Blend interpolates every colour and
// number linearly.

#include "rendering/CameraEffect.h"
#include "rendering/FogSettings.h"

namespace Vellgate::Rendering {

class FogEffect final : public CameraEffect<FogSettings> {
public:
    FogSettings Blend(const FogSettings& from, const FogSettings& to, float t) const override;
    void ApplyEffectSettings(const FogSettings& settings) override;
    void LimitFogDistance(bool limit, float farDistance) {
        _limited = limit;
        _farDistance = farDistance;
    }

    static int FogColorId();
    static int DistanceFogStartId();
    static int DistanceFogEndId();
    static int HeightFogStartId();
    static int HeightFogEndId();

private:
    bool _limited = false;
    float _farDistance = 0.0f;
};

} // namespace Vellgate::Rendering
