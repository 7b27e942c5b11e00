#include "core/util/AnimationCurveExtensions.h"

#include "engine/base/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace Vellgate::Core::Util {

namespace {

struct Point {
    float x;
    float y;
};

float DistanceToLine(const Point& p, const Point& a, const Point& b) {
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length == 0.0f) {
        return std::sqrt((p.x - a.x) * (p.x - a.x) + (p.y - a.y) * (p.y - a.y));
    }
    return std::fabs(dy * p.x - dx * p.y + b.x * a.y - b.y * a.x) / length;
}

// Ramer-Douglas-Peucker: keeps the end points and, recursively, the point
// farthest from the chord while it lies beyond the tolerance.
void Simplify(const std::vector<Point>& points, std::size_t first, std::size_t last, float tolerance,
              std::vector<bool>& keep) {
    if (last <= first + 1) {
        return;
    }
    float farthest = 0.0f;
    std::size_t index = first;
    for (std::size_t i = first + 1; i < last; ++i) {
        const float d = DistanceToLine(points[i], points[first], points[last]);
        if (d > farthest) {
            farthest = d;
            index = i;
        }
    }
    if (farthest > tolerance) {
        keep[index] = true;
        Simplify(points, first, index, tolerance, keep);
        Simplify(points, index, last, tolerance, keep);
    }
}

} // namespace

float AnimationCurveExtensions::Differentiate(const Engine::AnimationCurve& curve, float x, float xMin, float xMax) {
    const float lo = std::max(xMin, x - Delta);
    const float hi = std::min(xMax, x + Delta);
    return (curve.Evaluate(hi) - curve.Evaluate(lo)) / (hi - lo);
}

float AnimationCurveExtensions::Differentiate(const Engine::AnimationCurve& curve, float x) {
    if (curve.length() == 0) {
        return 0.0f;
    }
    return Differentiate(curve, x, curve[0].time, curve[curve.length() - 1].time);
}

std::vector<float> AnimationCurveExtensions::GetPointSlopes(const Engine::AnimationCurve& curve, int resolution) {
    std::vector<float> slopes;
    for (int i = 0; i < resolution; ++i) {
        slopes.push_back(Differentiate(curve, static_cast<float>(i) / static_cast<float>(resolution)));
    }
    return slopes;
}

Engine::AnimationCurve AnimationCurveExtensions::Derivative(const Engine::AnimationCurve& curve, int resolution,
                                                            float smoothing) {
    const std::vector<float> slopes = GetPointSlopes(curve, resolution);
    std::vector<Point> points;
    points.reserve(slopes.size());
    for (std::size_t i = 0; i < slopes.size(); ++i) {
        points.push_back({static_cast<float>(i) / static_cast<float>(resolution), slopes[i]});
    }
    if (smoothing > 0.0f && points.size() > 2) {
        std::vector<bool> keep(points.size(), false);
        keep.front() = true;
        keep.back() = true;
        Simplify(points, 0, points.size() - 1, smoothing, keep);
        std::vector<Point> kept;
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (keep[i]) {
                kept.push_back(points[i]);
            }
        }
        points = std::move(kept);
    }
    Engine::AnimationCurve result;
    for (const Point& p : points) {
        result.AddKey(Engine::Keyframe(p.x, p.y));
    }
    for (int i = 0; i < result.length(); ++i) {
        result.SmoothTangents(i, 0.0f);
    }
    return result;
}

float AnimationCurveExtensions::Integrate(const Engine::AnimationCurve& curve, float xStart, float xEnd,
                                          int sliceCount) {
    if (sliceCount < 1) {
        return 0.0f;
    }
    const float h = (xEnd - xStart) / static_cast<float>(sliceCount);
    float sum = (curve.Evaluate(xStart) + curve.Evaluate(xEnd)) / 2.0f;
    for (int i = 1; i < sliceCount; ++i) {
        sum += curve.Evaluate(xStart + static_cast<float>(i) * h);
    }
    return h * sum;
}

} // namespace Vellgate::Core::Util
