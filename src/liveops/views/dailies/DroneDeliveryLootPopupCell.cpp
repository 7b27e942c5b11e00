/*
 * Fills one reusable row with an icon, a description and a count. SetVisuals does the work and
 * chooses between the reward and empty crate looks by whether kind is null; the rest copies, maps
 * and registers the designer data it reads.
 */
#include "liveops/views/dailies/DroneDeliveryLootPopupCell.h"

#include "economy/ICustomDroneDeliveryData.h"
#include "economy/LootParameters.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "localization/IStrings.h"

namespace Vellgate::LiveOps::Views::Dailies {

DroneDeliveryLootPopupCell::DroneDeliveryLootPopupCell(const DroneDeliveryLootPopupCell& other)
    : Engine::Behaviour(other), _lootIcon(other._lootIcon), _lootDescription(other._lootDescription),
      _amount(other._amount), _emptyDescriptionStringID(other._emptyDescriptionStringID),
      _emptySprite(other._emptySprite), _emptyIconXPos(other._emptyIconXPos), _emptyIconScale(other._emptyIconScale),
      _defaultIconXPos(other._defaultIconXPos), _defaultIconScale(other._defaultIconScale) {}

void DroneDeliveryLootPopupCell::SetVisuals(const Economy::LootParameters* kind, int count,
                                            const Localization::IStrings& strings) {
    // Position and scale are written in both cases because cells are reused: a row that last
    // showed empty crates, by default at x 4 and scale 0.8, has to return to -4 and 1 for a
    // reward.
    const float x = kind ? _defaultIconXPos : _emptyIconXPos;
    const float scale = kind ? _defaultIconScale : _emptyIconScale;
    if (_lootIcon) {
        _lootIcon->setSprite(kind ? kind->icon() : _emptySprite);
        // The icon's vertical position is kept; just x is replaced.
        if (auto* rect = Engine::RectTransform::Of(_lootIcon->sceneObject()))
            rect->setAnchoredPosition({x, rect->anchoredPosition().y});
        _lootIcon->transform()->setLocalScale(Engine::Vector3(scale));
    }
    if (_lootDescription) {
        if (!kind) {
            // Falls back to the key itself when the string table has no entry.
            _lootDescription->setText(strings.Get(_emptyDescriptionStringID).value_or(_emptyDescriptionStringID.key()));
        } else if (const auto* custom = dynamic_cast<const Economy::ICustomDroneDeliveryData*>(kind)) {
            // The custom name comes from an optional interface beside LootParameters, so it is
            // looked up by cast and takes precedence over the plain name.
            _lootDescription->setText(custom->droneDeliveryName());
        } else {
            _lootDescription->setText(kind->GetName(false));
        }
    }
    if (_amount) _amount->setText("x" + std::to_string(count));
}

void DroneDeliveryLootPopupCell::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    // The sprite name, string ID and numbers are plain values, so the copy constructor is enough
    // for them.
    _lootIcon = map.Map(_lootIcon);
    _lootDescription = map.Map(_lootDescription);
    _amount = map.Map(_amount);
}

void DroneDeliveryLootPopupCell::Reflect(Engine::TypeBuilder<DroneDeliveryLootPopupCell>& t) {
    using C = DroneDeliveryLootPopupCell;
    t.Name("DroneDeliveryLootPopupCell")
        .Base<Engine::Behaviour>()
        .Field("_lootIcon", &C::_lootIcon)
        .Field("_lootDescription", &C::_lootDescription)
        .Field("_amount", &C::_amount)
        .Field("_emptyDescriptionStringID", &C::_emptyDescriptionStringID)
        .Field("_emptySprite", &C::_emptySprite)
        .Field("_emptyIconXPos", &C::_emptyIconXPos)
        .Field("_emptyIconScale", &C::_emptyIconScale)
        .Field("_defaultIconXPos", &C::_defaultIconXPos)
        .Field("_defaultIconScale", &C::_defaultIconScale);
}

} // namespace Vellgate::LiveOps::Views::Dailies
