#pragma once
// The settings of one graphics quality that the camera and effects read.

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::App::Device {

struct CustomQualitySettings {
    float _renderDistance = 250.0f;
    bool _colorCorrection = false;
    float _fallbackRenderScale = 1.0f;

    float renderDistance() const { return _renderDistance; }
    bool colorCorrection() const { return _colorCorrection; }
    float fallbackRenderScale() const { return _fallbackRenderScale; }

    static void Reflect(Engine::TypeBuilder<CustomQualitySettings>& t);
};

} // namespace Vellgate::App::Device
