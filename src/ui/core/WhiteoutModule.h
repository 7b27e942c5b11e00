#pragma once
// A white flash over an area: the white rises to opaque over the in-time
// (at once for an in-time of 0 or less), inCallback runs, the white falls
// to transparent over the out-time, outCallback runs. The image is enabled
// only while its alpha is above 0. A new flash drops the running one
// without completing it; Kill completes it.

#include "engine/base/AnimationCurve.h"
#include "engine/scene/Behaviour.h"

#include <functional>
#include <memory>
#include <optional>

namespace Engine {
class Image;
class Sequence;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {

class WhiteoutModule : public Engine::Behaviour {
public:
    float _animTimeIn = 0.1f;
    float _animTimeOut = 1.4f;
    Engine::AnimationCurve _animCurveIn = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    Engine::AnimationCurve _animCurveOut = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    Engine::Image* _whiteout = nullptr;

    void DoWhiteout(std::optional<float> animTimeIn = std::nullopt, std::optional<float> animTimeOut = std::nullopt,
                    const Engine::AnimationCurve* animCurveIn = nullptr,
                    const Engine::AnimationCurve* animCurveOut = nullptr, std::function<void()> inCallback = nullptr,
                    std::function<void()> outCallback = nullptr);
    void Kill();

    static void Reflect(Engine::TypeBuilder<WhiteoutModule>& t);

private:
    void SetAlpha(float alpha);

    std::shared_ptr<Engine::Sequence> _whiteoutSequence;
};

} // namespace Vellgate::UI::Core
