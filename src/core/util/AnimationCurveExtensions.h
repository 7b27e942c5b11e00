#pragma once
// Numeric slope, derivative curve and integral of an animation curve (the
// engine's curve, evaluated with its wrap modes). The slope at x is a
// central difference of half-width Delta, one-sided where x - Delta or
// x + Delta leaves [xMin, xMax]. Nothing here throws; a curve without keys
// evaluates to 0 everywhere.

#include <vector>

namespace Engine {
class AnimationCurve;
}

namespace Vellgate::Core::Util {

class AnimationCurveExtensions {
public:
    static constexpr float Delta = 0.000001f;

    static float Differentiate(const Engine::AnimationCurve& curve, float x, float xMin, float xMax);
    // xMin and xMax are the first and last keys' times.
    static float Differentiate(const Engine::AnimationCurve& curve, float x);
    // Slopes at i / resolution for i in [0, resolution): samples from 0 up
    // to but not including 1, whatever the curve's time range.
    static std::vector<float> GetPointSlopes(const Engine::AnimationCurve& curve, int resolution);
    // A curve through the slopes, simplified (Ramer-Douglas-Peucker at
    // tolerance smoothing) when smoothing > 0, tangents smoothed with
    // weight 0.
    static Engine::AnimationCurve Derivative(const Engine::AnimationCurve& curve, int resolution, float smoothing);
    // Trapezoidal rule over sliceCount equal slices.
    static float Integrate(const Engine::AnimationCurve& curve, float xStart, float xEnd, int sliceCount);
};

} // namespace Vellgate::Core::Util
