#pragma once
// A free-track reward of the season pass list: the loot's big icon and
// amount (none for a vault), the claimed overlay, the normal state while
// not claimable, and the claim button (glowing) only while Claimable. A
// claim goes through the season pass service; only when it paid does the
// popup's callback get the loot and the icon's rectangle, so a second tap
// (the reward claimed now) pays and reports nothing. A tap on the reward
// opens its tooltip unless it is claimed or claimable.
//
// Looks change only through UpdateVisuals, which the popup calls after
// binding and after every claim.

#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"
#include "liveops/services/progression/SeasonPassReward.h"

#include <functional>
#include <optional>

namespace Engine {
class Button;
class CloneMap;
class Image;
class Label;
class RectTransform;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::Economy {
class Loot;
}
namespace Vellgate::LiveOps::Progression {
class ISeasonPassService;
}
namespace Vellgate::UI::Core {
class ButtonEffect;
}
namespace Vellgate::UI::Menu {
class ToolTipSpeechBubble;
}

namespace Vellgate::LiveOps::Views {

class SeasonPassFreeRewardCell : public Engine::Behaviour {
public:
    using OnClaimed = std::function<void(const Economy::Loot&, Engine::RectTransform*)>;

    SeasonPassFreeRewardCell() = default;
    // A copy (an instantiated template) takes the designer data only.
    SeasonPassFreeRewardCell(const SeasonPassFreeRewardCell& other)
        : Engine::Behaviour(other), _rewardIcon(other._rewardIcon), _amountLabel(other._amountLabel),
          _normalState(other._normalState), _completedOverlay(other._completedOverlay),
          _claimStateButton(other._claimStateButton), _toolTip(other._toolTip), _rewardButton(other._rewardButton) {}

    // Designer data.
    Engine::Image* _rewardIcon = nullptr;
    Engine::Label* _amountLabel = nullptr;
    Engine::SceneObject* _normalState = nullptr;
    Engine::SceneObject* _completedOverlay = nullptr;
    UI::Core::ButtonEffect* _claimStateButton = nullptr;
    UI::Menu::ToolTipSpeechBubble* _toolTip = nullptr;
    Engine::Button* _rewardButton = nullptr;

    void Init(const Progression::SeasonPassReward& reward, Progression::ISeasonPassService* service,
              OnClaimed onClaimed);
    void UpdateVisuals();
    void SetupNormalState();
    void SetClaimed(bool isClaimed);
    // Bound to the claim button.
    void OnClaimClicked();
    // Bound to a tap on the reward.
    void TryTriggerTooltip();

    const std::optional<Progression::SeasonPassReward>& reward() const { return _reward; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<SeasonPassFreeRewardCell>& t);

private:
    std::optional<Progression::SeasonPassReward> _reward;
    Progression::ISeasonPassService* _seasonPassService = nullptr;
    OnClaimed _onClaimed;
    Engine::Subscription _claimClicked;
    Engine::Subscription _rewardClicked;
};

} // namespace Vellgate::LiveOps::Views
