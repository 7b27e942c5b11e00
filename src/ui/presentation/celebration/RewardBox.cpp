/*
 * Shows one reward by writing its icon and amount into scene objects set in content. SetLoot fills
 * in the picture and the number, while SetForcedModifiedColor picks the amount's colour on its
 * own, so the two can be called in either order. A missing reference is skipped.
 */
#include "ui/presentation/celebration/RewardBox.h"

#include "core/util/NumberExtensions.h"
#include "economy/Loot.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "ui/core/ColorAsset.h"

namespace Vellgate::UI::Presentation {

void RewardBox::SetLoot(const Economy::Loot& loot) {
    if (_icon) _icon->setSprite(loot.icon());
    if (_amount)
        _amount->setText(::Vellgate::Core::Util::NumberExtensions::ToStringWithThousandSeparator(loot.amount()));
}

void RewardBox::SetForcedModifiedColor(bool forced) {
    _forcedModifiedColor = forced;
    Core::ColorAsset* color = forced ? _modifiedColor : _normalColor;
    if (_amount && color) _amount->setColor(color->value());
}

void RewardBox::SetMaterialOnUITemplate(std::shared_ptr<Engine::Material> material) {
    if (_icon) _icon->setMaterial(std::move(material));
}

void RewardBox::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    // The two colours are assets and not parts of the cloned hierarchy, so a clone keeps pointing
    // at the same ones.
    _icon = map.Map(_icon);
    _amount = map.Map(_amount);
    _descriptionText = map.Map(_descriptionText);
}

void RewardBox::Reflect(Engine::TypeBuilder<RewardBox>& t) {
    t.Name("RewardBox")
        .Base<Engine::Behaviour>()
        .Field("_icon", &RewardBox::_icon)
        .Field("_amount", &RewardBox::_amount)
        .Field("_normalColor", &RewardBox::_normalColor)
        .Field("_modifiedColor", &RewardBox::_modifiedColor)
        .Field("_descriptionText", &RewardBox::_descriptionText);
}

} // namespace Vellgate::UI::Presentation
