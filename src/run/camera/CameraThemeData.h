#pragma once
// Data asset: the look of the world around the track for one area: fog,
// skyline gradient, colour grading (a painted lookup or a generated one),
// and optionally whether the backdrop is drawn, blended into over
// blendTime seconds.

#include "rendering/ColorCorrectionSettings.h"
#include "rendering/FogSettings.h"
#include "rendering/GeneratedLookup.h"
#include "rendering/SkylineSettings.h"

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Run::Camera {

struct CameraThemeData {
    explicit CameraThemeData(std::string assetName = {}) : name(std::move(assetName)) {}

    std::string name;
    float _blendTime = 1.0f;
    Rendering::FogSettings _fogSettings;
    Rendering::SkylineSettings _skylineSettings;
    Rendering::ColorCorrectionSettings _colorCorrectionSettings;
    bool _overrideBackgroundVisibility = false;
    bool _backgroundVisibility = true;
    // A lookup made from numbers, the target lookup when none is painted.
    Rendering::GeneratedLookup* _colorLookup = nullptr;

    float blendTime() const { return _blendTime; }
    const Rendering::FogSettings& fogSettings() const { return _fogSettings; }
    const Rendering::SkylineSettings& skylineSettings() const { return _skylineSettings; }
    Rendering::ColorCorrectionSettings colorCorrectionSettings() const {
        Rendering::ColorCorrectionSettings settings = _colorCorrectionSettings;
        if (!settings.targetLut && _colorLookup) settings.targetLut = _colorLookup->texture();
        return settings;
    }
    bool overrideBackgroundVisibility() const { return _overrideBackgroundVisibility; }
    bool backgroundVisibility() const { return _backgroundVisibility; }

    static void Reflect(Engine::TypeBuilder<CameraThemeData>& t);
};

} // namespace Vellgate::Run::Camera
