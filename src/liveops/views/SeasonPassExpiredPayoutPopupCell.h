#pragma once
// One line of the expired payout popup: the kind's icon and display name
// and the amount text the popup made for it.

#include "engine/scene/Behaviour.h"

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

namespace Vellgate::LiveOps::Views {

class SeasonPassExpiredPayoutPopupCell : public Engine::Behaviour {
public:
    SeasonPassExpiredPayoutPopupCell() = default;
    // A copy (an instantiated template) takes the designer data only.
    SeasonPassExpiredPayoutPopupCell(const SeasonPassExpiredPayoutPopupCell& other)
        : Engine::Behaviour(other), _lootIcon(other._lootIcon), _lootDescription(other._lootDescription),
          _amount(other._amount) {}

    // Designer data.
    Engine::Image* _lootIcon = nullptr;
    Engine::Label* _lootDescription = nullptr;
    Engine::Label* _amount = nullptr;

    void SetVisuals(const Economy::LootParameters* lootParameters, const std::string& amountText);

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<SeasonPassExpiredPayoutPopupCell>& t);
};

} // namespace Vellgate::LiveOps::Views
