#pragma once
// One flying number of the vault screen: the packets one burst of the
// laser's response hacked. It flies from the centre of its parent to one
// side (x along its curve to ± a random distance, y up along its curve),
// tilting against its direction of travel (a text moving right ends at a
// negative z angle), its scale punched once, fading out over the duration;
// at the end of the fade onComplete is raised with the text, which the
// screen then takes back into its pool. KillAnimation stops it where it is
// without onComplete and hides the label.
//
// Least form: no trail is drawn behind the text.

#include "engine/base/AnimationCurve.h"
#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class CloneMap;
class Label;
class RectTransform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Menu::Vaults {

class VaultScreenClickHackText : public Engine::Behaviour {
public:
    VaultScreenClickHackText() = default;
    VaultScreenClickHackText(const VaultScreenClickHackText& other);

    // Designer data.
    Engine::RectTransform* _rectTransform = nullptr;
    Engine::Label* _text = nullptr;
    float _duration = 1.0f;
    float _distanceXMin = 32.0f;
    float _distanceXMax = 128.0f;
    float _distanceYMin = 64.0f;
    float _distanceYMax = 256.0f;
    Engine::AnimationCurve _animationCurveX = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    Engine::AnimationCurve _animationCurveY = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    Engine::AnimationCurve _animationCurveRotation = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float _rotationMin = 20.0f;
    float _rotationMax = 60.0f;
    float _punch = 0.2f;

    Engine::EventView<VaultScreenClickHackText&> onComplete() { return _complete.view(); }
    void SetBaseColor(Engine::Color color);
    void ShowClickHackAnimation(int hackedAmount, Engine::Color color, float fontSizeOffset);
    void KillAnimation();
    // Where the flight goes: +1 right, -1 left (0 before the first showing).
    int side() const { return _sign; }
    bool animating() const { return _animating; }

    void Awake() override;
    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<VaultScreenClickHackText>& t);

private:
    void Apply(float progress);

    float _defaultFontSize = 0.0f;
    int _sign = 0;
    float _dx = 0.0f;
    float _dy = 0.0f;
    float _angle = 0.0f;
    bool _animating = false;
    float _progress = 0.0f;
    Engine::Color _color;
    Engine::Event<VaultScreenClickHackText&> _complete;
};

} // namespace Vellgate::UI::Menu::Vaults
