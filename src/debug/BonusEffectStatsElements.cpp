/*
 * Fills the rows of the stats popup and keeps copies of their templates apart. A fresh copy still
 * holds the template's pointers; OnCloned swaps them for their counterparts in the copy, and Setup
 * may write only after that.
 */
#include "debug/BonusEffectStatsElements.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "ui/core/SetGraphicColor.h"

namespace Vellgate::Debug {

// Both parts are optional: a template without an icon still gets its title.
void BonusEffectHeaderElement::Setup(const std::string& icon, const std::string& title) {
    if (_bonusEffectIcon) _bonusEffectIcon->setSprite(icon);
    if (_title) _title->setText(title);
}

// The copy constructor takes the pointers as they are, so without this mapping Setup on a copy
// would write into the template.
void BonusEffectHeaderElement::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _bonusEffectIcon = map.Map(_bonusEffectIcon);
    _title = map.Map(_title);
}

void BonusEffectHeaderElement::Reflect(Engine::TypeBuilder<BonusEffectHeaderElement>& t) {
    t.Name("BonusEffectHeaderElement")
        .Base<Engine::Behaviour>()
        .Field("_bonusEffectIcon", &BonusEffectHeaderElement::_bonusEffectIcon)
        .Field("_title", &BonusEffectHeaderElement::_title);
}

void BonusEffectItemElement::Setup(const std::string& title, const std::string& amount,
                                   UI::Core::ColorAsset* backgroundColor, float opacity) {
    if (_title) _title->setText(title);
    if (_amountLabel) _amountLabel->setText(amount);
    // Colour and opacity come as a pair, dark or light, and are set together.
    if (_backgroundColorSetter) {
        _backgroundColorSetter->setColor(backgroundColor);
        _backgroundColorSetter->setOpacity(opacity);
    }
}

void BonusEffectItemElement::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _title = map.Map(_title);
    _amountLabel = map.Map(_amountLabel);
    _backgroundColorSetter = map.Map(_backgroundColorSetter);
}

// A new pointer field belongs here, in OnCloned and in the copy constructor.
void BonusEffectItemElement::Reflect(Engine::TypeBuilder<BonusEffectItemElement>& t) {
    t.Name("BonusEffectItemElement")
        .Base<Engine::Behaviour>()
        .Field("_title", &BonusEffectItemElement::_title)
        .Field("_amountLabel", &BonusEffectItemElement::_amountLabel)
        .Field("_backgroundColorSetter", &BonusEffectItemElement::_backgroundColorSetter);
}

} // namespace Vellgate::Debug
