#pragma once
// Data asset: the look of the world around the track for one area (fog,
// skyline gradient, colour grading), blended into over its blend time.
// Least form: the blend time and the backdrop visibility; the rendering
// issue adds the fog, skyline and colour-grading settings.

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Run::Camera {

struct CameraThemeData {
    std::string name;
    float _blendTime = 1.0f;
    bool _overrideBackgroundVisibility = false;
    bool _backgroundVisibility = true;

    float blendTime() const { return _blendTime; }
    bool overrideBackgroundVisibility() const { return _overrideBackgroundVisibility; }
    bool backgroundVisibility() const { return _backgroundVisibility; }

    static void Reflect(Engine::TypeBuilder<CameraThemeData>& t);
};

} // namespace Vellgate::Run::Camera
