#pragma once
// Animates a colour property of its renderers ("_Color" unless a custom
// name is set) through one property block shared by every instance, so no
// material is copied. With _resetOnDisable the renderers take the source
// colour when it is disabled. Unset renderers are skipped.

#include "rendering/TimedAnimator.h"

#include <string>
#include <vector>

namespace Engine {
class MeshRenderer;
}

namespace Vellgate::Rendering {

class MaterialColorAnimator : public TimedAnimator {
public:
    // One cycle of the colour; none at speed 0.
    float duration() const override { return _speed != 0.0f ? 1.0f / _speed : 0.0f; }
    bool hasCustomProperty() const { return !_customPropertyName.empty(); }

    static void Reflect(Engine::TypeBuilder<MaterialColorAnimator>& t);

    std::string _customPropertyName;
    std::vector<Engine::MeshRenderer*> _targets;
    AnimationMode _animationMode = AnimationMode::None;
    Engine::Color _colorSource = Engine::Color::Black;
    Engine::Color _colorTarget = Engine::Color::White;
    float _speed = 1.0f;
    Engine::AnimationCurve _curve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    bool _resetOnDisable = false;

protected:
    void Awake() override;
    void OnDisable() override;
    void DoUpdate() override;

private:
    void Write(Engine::Color color);

    int _customPropertyId = -1;
};

} // namespace Vellgate::Rendering
