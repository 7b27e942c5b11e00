#pragma once
// One reward of a bonus event tier on its card: the reward's big icon (its
// icon when it has no big one) and the paid amount, in the modified colour
// while a bonus raises it.

#include "economy/Loot.h"
#include "engine/scene/Behaviour.h"

#include <optional>

namespace Engine {
class CloneMap;
class Image;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::UI::Core {
class ColorAsset;
class SetGraphicColor;
} // namespace Vellgate::UI::Core

namespace Vellgate::UI::Menu::Challenges {

class BonusEventRewardContainer : public Engine::Behaviour {
public:
    BonusEventRewardContainer() = default;
    // A copy (an instantiated template) takes the designer data only.
    BonusEventRewardContainer(const BonusEventRewardContainer& other);

    Engine::Image* _rewardIcon = nullptr;
    Engine::Label* _rewardAmount = nullptr;
    Core::SetGraphicColor* _rewardAmountColorSetter = nullptr;
    Core::ColorAsset* _normalColor = nullptr;
    Core::ColorAsset* _modifiedColor = nullptr;

    void Setup(const Economy::Loot& loot);
    void UpdateColors();
    const std::optional<Economy::Loot>& reward() const { return _reward; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<BonusEventRewardContainer>& t);

private:
    std::optional<Economy::Loot> _reward;
};

} // namespace Vellgate::UI::Menu::Challenges
