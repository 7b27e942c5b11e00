/*
 * Fills the lines and level cells of the room upgrade popup with values the caller has already
 * worked out. Each setter writes straight to its widgets and skips those that are not set, so a
 * line or cell laid out without one of them still works. The widget pointers are plain members:
 * Reflect lists them by name, and OnCloned passes them through the clone map after a copy. A new
 * widget member therefore needs an entry in both.
 */
#include "ui/menu/hideout/RoomUpgradeParts.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "localization/IStrings.h"
#include "ui/core/BaseLayout.h"

namespace Vellgate::UI::Menu::HideoutMenu {

// Texts are set before the layouts are aligned, because a layout aligned first would be arranged
// around the old text. _verticalLayout comes last, once both value layouts have settled.
void RoomUpgradeStatModule::SetVisuals(const Localization::IStrings& strings, const std::string& sprite,
                                       const std::string& title, const std::string& next, const std::string& current) {
    // A missing translation falls back to the English word, so the label is not left blank.
    if (_nextLabel) _nextLabel->setText(strings.Get("Next").value_or("Next"));
    if (_image) _image->setSprite(sprite);
    if (_title) _title->setText(title);
    if (_currentValue) {
        _currentValue->setText(current);
        // This layout is aligned only together with its label, whereas _nextValueLayout is aligned
        // even when _nextValue is not set.
        if (_currentValueLayout) _currentValueLayout->Align();
    }
    if (_nextValue) _nextValue->setText(next);
    if (_nextValueLayout) _nextValueLayout->Align();
    if (_verticalLayout) _verticalLayout->Align();
}

// Until it is mapped, a copied pointer still names the source line's widget, and SetVisuals on the
// copy would change the source.
void RoomUpgradeStatModule::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _image = map.Map(_image);
    _title = map.Map(_title);
    _currentValue = map.Map(_currentValue);
    _currentValueLayout = map.Map(_currentValueLayout);
    _nextValue = map.Map(_nextValue);
    _nextValueLayout = map.Map(_nextValueLayout);
    _verticalLayout = map.Map(_verticalLayout);
    _nextLabel = map.Map(_nextLabel);
}

void RoomUpgradeStatModule::Reflect(Engine::TypeBuilder<RoomUpgradeStatModule>& t) {
    t.Name("RoomUpgradeStatModule")
        .Base<Engine::Behaviour>()
        .Field("_image", &RoomUpgradeStatModule::_image)
        .Field("_title", &RoomUpgradeStatModule::_title)
        .Field("_currentValue", &RoomUpgradeStatModule::_currentValue)
        .Field("_currentValueLayout", &RoomUpgradeStatModule::_currentValueLayout)
        .Field("_nextValue", &RoomUpgradeStatModule::_nextValue)
        .Field("_nextValueLayout", &RoomUpgradeStatModule::_nextValueLayout)
        .Field("_verticalLayout", &RoomUpgradeStatModule::_verticalLayout)
        .Field("_nextLabel", &RoomUpgradeStatModule::_nextLabel);
}

void RoomUpgradeMaxLevelStatModule::SetVisuals(const std::string& sprite, const std::string& title,
                                               const std::string& value) {
    if (_image) _image->setSprite(sprite);
    if (_title) _title->setText(title);
    if (_value) _value->setText(value);
}

void RoomUpgradeMaxLevelStatModule::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _image = map.Map(_image);
    _title = map.Map(_title);
    _value = map.Map(_value);
}

void RoomUpgradeMaxLevelStatModule::Reflect(Engine::TypeBuilder<RoomUpgradeMaxLevelStatModule>& t) {
    t.Name("RoomUpgradeMaxLevelStatModule")
        .Base<Engine::Behaviour>()
        .Field("_image", &RoomUpgradeMaxLevelStatModule::_image)
        .Field("_title", &RoomUpgradeMaxLevelStatModule::_title)
        .Field("_value", &RoomUpgradeMaxLevelStatModule::_value);
}

// The flag is stored even when there is no _activeState object, so isActive() reports the last
// request and not what is visible.
void RoomUpgradeLevelCellSingle::SetActive(bool active) {
    _active = active;
    if (_activeState) _activeState->SetActive(active);
}

void RoomUpgradeLevelCellSingle::SetGlow(bool glow) {
    _glowing = glow;
    if (glowEffect) glowEffect->SetActive(glow);
}

// Only the widget pointers are mapped; _active and _glowing are left as they are, and neither look
// is applied again here.
void RoomUpgradeLevelCellSingle::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    label = map.Map(label);
    _activeState = map.Map(_activeState);
    glowEffect = map.Map(glowEffect);
}

void RoomUpgradeLevelCellSingle::Reflect(Engine::TypeBuilder<RoomUpgradeLevelCellSingle>& t) {
    t.Name("RoomUpgradeLevelCellSingle")
        .Base<Engine::Behaviour>()
        .Field("label", &RoomUpgradeLevelCellSingle::label)
        .Field("_activeState", &RoomUpgradeLevelCellSingle::_activeState)
        .Field("glowEffect", &RoomUpgradeLevelCellSingle::glowEffect);
}

} // namespace Vellgate::UI::Menu::HideoutMenu
