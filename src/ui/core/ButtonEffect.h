#pragma once
// The game's button look: the enabled or disabled ButtonColors on the
// button's fill gradient, highlight, volume and stroke setters and its
// labels' material, by the button's interactable flag. The flag is checked
// every frame: setting interactable re-colours the button within the same
// or the next frame. The fill takes both fill colours or neither (its
// opacities kept). An optional glow starts and stops on request. Missing
// parts are skipped; nothing here throws.

#include "engine/scene/Behaviour.h"

#include <vector>

namespace Engine {
class Button;
class CloneMap;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {

class ButtonColors;
class GlowEffect;
class SetGradientColor;
class SetGraphicColor;

class ButtonEffect : public Engine::Behaviour {
public:
    SetGradientColor* _fillColorSetter = nullptr;
    SetGraphicColor* _highlightColorSetter = nullptr;
    SetGraphicColor* _strokeColorSetter = nullptr;
    SetGraphicColor* _volumeColorSetter = nullptr;
    std::vector<Engine::Label*> _labels;
    ButtonColors* _disabledColors = nullptr;
    ButtonColors* _colors = nullptr;
    Engine::Button* _button = nullptr;
    GlowEffect* _glowEffect = nullptr;

    bool interactable() const;
    void setInteractable(bool value);
    ButtonColors* colors() const { return _colors; }
    void setColors(ButtonColors* value);
    ButtonColors* disabledColors() const { return _disabledColors; }
    void setDisabledColors(ButtonColors* value);
    void UpdateButtonState();
    void EnabledButton();
    void DisabledButton();
    void StartGlow();
    void StopGlow();

    // A copy (an instantiated template) points at its own setters, labels, button and glow.
    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<ButtonEffect>& t);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Apply(const ButtonColors* colors);

    bool _lastState = true;
};

} // namespace Vellgate::UI::Core
