#pragma once
// A look the camera theme blends: Blend(from, to, t) gives the settings
// between two, ApplyEffectSettings puts settings on screen.

namespace Vellgate::Rendering {

template <class T>
class CameraEffect {
public:
    virtual ~CameraEffect() = default;
    virtual T Blend(const T& from, const T& to, float t) const = 0;
    virtual void ApplyEffectSettings(const T& settings) = 0;
};

} // namespace Vellgate::Rendering
