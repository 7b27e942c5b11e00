/*
 * Turns the button's interactable flag into one of two colour sets and pushes that set to the
 * setters and labels. UpdateButtonState picks the set; enabling, a new colour set and the
 * per-frame check in Update all lead to it. _lastState holds the flag as last applied, so a frame
 * without a change costs one comparison.
 */
#include "ui/core/ButtonEffect.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "ui/core/ButtonColors.h"
#include "ui/core/GlowEffect.h"
#include "ui/core/SetGradientColor.h"
#include "ui/core/SetGraphicColor.h"

namespace Vellgate::UI::Core {

bool ButtonEffect::interactable() const { return _button && _button->interactable(); }

// Only the flag changes here; the colours follow when Update next finds it different from
// _lastState.
void ButtonEffect::setInteractable(bool value) {
    if (_button) _button->setInteractable(value);
}

void ButtonEffect::setColors(ButtonColors* value) {
    _colors = value;
    UpdateButtonState();
}

void ButtonEffect::setDisabledColors(ButtonColors* value) {
    _disabledColors = value;
    UpdateButtonState();
}

// Without a button interactable() is false, so the disabled set is the one applied.
void ButtonEffect::UpdateButtonState() {
    if (interactable()) EnabledButton();
    else DisabledButton();
}

void ButtonEffect::EnabledButton() {
    setInteractable(true);
    // The flag is read back rather than taken as true: without a button it stays false, and a
    // stored true would make the next Update switch to the disabled set.
    _lastState = interactable();
    Apply(_colors);
}

void ButtonEffect::DisabledButton() {
    setInteractable(false);
    _lastState = interactable();
    Apply(_disabledColors);
}

void ButtonEffect::Apply(const ButtonColors* c) {
    // A null set changes nothing, so the look of the previous state stays although the flag has
    // already changed.
    if (!c) return;
    if (c->fillBottomColor() && c->fillTopColor() && _fillColorSetter)
        _fillColorSetter->Set(c->fillBottomColor(), c->fillTopColor(), _fillColorSetter->opacityA(),
                              _fillColorSetter->opacityB());
    if (_highlightColorSetter && c->highlightColor()) _highlightColorSetter->setColor(c->highlightColor());
    if (_volumeColorSetter && c->volumeColor()) _volumeColorSetter->setColor(c->volumeColor());
    if (_strokeColorSetter && c->strokeColor()) _strokeColorSetter->setColor(c->strokeColor());
    if (c->labelMaterial())
        for (Engine::Label* label : _labels)
            if (label) label->setMaterial(c->labelMaterial());
}

void ButtonEffect::OnEnable() {
    UpdateButtonState();
    _lastState = interactable();
}

void ButtonEffect::Update() {
    if (interactable() != _lastState) UpdateButtonState();
}

void ButtonEffect::StartGlow() {
    if (_glowEffect) _glowEffect->StartGlow();
}

void ButtonEffect::StopGlow() {
    if (_glowEffect) _glowEffect->StopGlow();
}

// Until they are mapped, the copied pointers still name the source's parts. The two colour sets
// are not mapped, so a copy goes on using the same ones as its source.
void ButtonEffect::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _fillColorSetter = map.Map(_fillColorSetter);
    _highlightColorSetter = map.Map(_highlightColorSetter);
    _strokeColorSetter = map.Map(_strokeColorSetter);
    _volumeColorSetter = map.Map(_volumeColorSetter);
    for (Engine::Label*& label : _labels)
        label = map.Map(label);
    _button = map.Map(_button);
    _glowEffect = map.Map(_glowEffect);
}

void ButtonEffect::Reflect(Engine::TypeBuilder<ButtonEffect>& t) {
    t.Name("ButtonEffect")
        .Base<Engine::Behaviour>()
        .Field("_fillColorSetter", &ButtonEffect::_fillColorSetter)
        .Field("_highlightColorSetter", &ButtonEffect::_highlightColorSetter)
        .Field("_strokeColorSetter", &ButtonEffect::_strokeColorSetter)
        .Field("_volumeColorSetter", &ButtonEffect::_volumeColorSetter)
        .Field("_labels", &ButtonEffect::_labels)
        .Field("_disabledColors", &ButtonEffect::_disabledColors)
        .Field("_colors", &ButtonEffect::_colors)
        .Field("_button", &ButtonEffect::_button)
        .Field("_glowEffect", &ButtonEffect::_glowEffect);
}

} // namespace Vellgate::UI::Core
