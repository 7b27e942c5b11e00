#pragma once
// A pulsing glow: a group that fades in and out while two frames grow from
// their anchors to their designed corner offsets and back. The pulse is
// built once, at the first StartGlow, from the offsets the frames have then;
// StopGlow pauses it and a later StartGlow replays it from alpha 0.

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Ease.h"

#include <memory>

namespace Engine {
class Canvas;
class CanvasGroup;
class RectTransform;
class Tween;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {

class GlowEffect : public Engine::Behaviour {
public:
    Engine::RectTransform* _firstGlowRectTransform = nullptr;
    Engine::RectTransform* _secondGlowRectTransform = nullptr;
    Engine::Canvas* _glowCanvas = nullptr;
    Engine::CanvasGroup* _glowCanvasGroup = nullptr;
    Engine::Ease _glowEase = Engine::Ease::InOutSine;
    float _glowDuration = 1.0f;

    void StartGlow();
    void StopGlow();
    const std::shared_ptr<Engine::Tween>& glowSequence() const { return _glowSequence; }

    static void Reflect(Engine::TypeBuilder<GlowEffect>& t);
    std::unique_ptr<Engine::Component> Clone() const override;

protected:
    void OnDestroy() override;

private:
    void Build();
    std::shared_ptr<Engine::Tween> _glowSequence;
};

} // namespace Vellgate::UI::Core
