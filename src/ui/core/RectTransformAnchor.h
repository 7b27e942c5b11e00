#pragma once
// Makes its element cover another one: same size, centred on the target's
// place on screen (overlay conversions, no camera). Aligns when enabled in
// mode WhenEnabled, every frame in EveryFrame, after the frame updates in
// EveryLateFrame, and on Align(once); unlike the layouts it does not align at
// start. Align(false) aligns again on the next frame, unless the mode
// aligns every frame anyway. Without a target nothing happens.

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "ui/core/AlignMode.h"

namespace Engine {
class RectTransform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {

class RectTransformAnchor : public Engine::Behaviour {
public:
    Engine::RectTransform* _target = nullptr;
    AlignMode mode = AlignMode::Off;

    RectTransformAnchor() = default;
    RectTransformAnchor(const RectTransformAnchor& other)
        : Engine::Behaviour(other), _target(other._target), mode(other.mode) {}

    void Align(bool once);
    static bool TargetNotNull(const Engine::RectTransform* target) { return target != nullptr; }

    static void Reflect(Engine::TypeBuilder<RectTransformAnchor>& t);

protected:
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Align_Internal();
    static Engine::Vector2 CalculateAnchorPoint(const Engine::RectTransform& from, const Engine::RectTransform& to);

    Engine::RectTransform* _rect = nullptr;
};

} // namespace Vellgate::UI::Core
