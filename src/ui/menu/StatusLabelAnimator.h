#pragma once
// The bounce of a status label when an amount arrives on it. With an icon
// and a particle system, and its object active in the hierarchy, the icon
// grows by 0.3 in 0.1 s (cubic out), shrinks back in 0.1 s (back in-out),
// the particles play, and the flash sprite (when set) shows white and
// fades from opaque to 0.3 alpha in 0.1 s (quadratic out), then hides.
// Otherwise the label's rectangle is punched in scale by 0.1 for 0.2 s.
// A new bounce stops the running one first. Disabling the component hides
// the flash sprite.

#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Behaviour.h"

#include <memory>

namespace Engine {
class CloneMap;
class Image;
class ParticleSystem;
class RectTransform;
class Routine;
class SceneObject;
class Tween;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Menu {

class StatusLabelAnimator : public Engine::Behaviour {
public:
    static constexpr float JumpDuration = 0.1f;
    static constexpr float FlashDuration = 0.1f;
    static constexpr float SizeDifference = 0.3f;
    static constexpr float PunchAmount = 0.1f;
    static constexpr float PunchDuration = 0.2f;

    StatusLabelAnimator() = default;
    // A copy (an instantiated template) takes the designer data only.
    StatusLabelAnimator(const StatusLabelAnimator& other);
    ~StatusLabelAnimator() override;

    Engine::RectTransform* _rectTransform = nullptr;
    Engine::SceneObject* _icon = nullptr;
    Engine::Image* _flashSprite = nullptr;
    Engine::ParticleSystem* _particleSystem = nullptr;

    void BounceScale();
    // A bounce or punch is running.
    bool isAnimating() const;

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<StatusLabelAnimator>& t);

protected:
    void OnDisable() override;

private:
    Engine::Routine CurrencyBounce();
    void Punch();
    void Stop();

    Engine::RoutineHandle _bounce;
    std::shared_ptr<Engine::Tween> _punch;
};

} // namespace Vellgate::UI::Menu
