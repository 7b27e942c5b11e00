#pragma once
// One row of the drone delivery's loot list: a reward kind (its icon, its
// drone delivery name when it has one, else its singular name) or the
// empty crates (emptySprite and the text of _emptyDescriptionStringID),
// with the number of crates as "x{count}". The icon sits at its own x and
// scale for each case.

#include "engine/scene/Behaviour.h"
#include "localization/StringIDKey.h"

#include <string>

namespace Engine {
class CloneMap;
class Image;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::Economy {
class LootParameters;
}
namespace Vellgate::Localization {
class IStrings;
}

namespace Vellgate::LiveOps::Views::Dailies {

class DroneDeliveryLootPopupCell : public Engine::Behaviour {
public:
    DroneDeliveryLootPopupCell() = default;
    // A copy (an instantiated template) takes the designer data only.
    DroneDeliveryLootPopupCell(const DroneDeliveryLootPopupCell& other);

    // Designer data.
    Engine::Image* _lootIcon = nullptr;
    Engine::Label* _lootDescription = nullptr;
    Engine::Label* _amount = nullptr;
    Localization::StringIDKey _emptyDescriptionStringID;
    std::string _emptySprite;
    float _emptyIconXPos = 4.0f;
    float _emptyIconScale = 0.8f;
    float _defaultIconXPos = -4.0f;
    float _defaultIconScale = 1.0f;

    // kind null: the empty crates.
    void SetVisuals(const Economy::LootParameters* kind, int count, const Localization::IStrings& strings);

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<DroneDeliveryLootPopupCell>& t);
};

} // namespace Vellgate::LiveOps::Views::Dailies
