#pragma once
// One reward tier of the bonus event popup: the progress it requires, its
// rewards (one container each, made at the first filling and kept), and
// its state. Locked: a tap shows the event's missing-progress brief and
// changes nothing. Claimable: the claim look (claim state, rays, glow);
// a tap calls onClick with the tier and the rectangle of the reward row
// (where the celebrated icons fly from), then the card is completed at
// once, so a second tap does nothing. Completed: checkmark and overlay,
// the button no longer interactable.
//
// LockCard (the event ended) turns a claimable card locked and shows the
// overlay on every card.

#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"
#include "liveops/events/BonusEventRewardState.h"

#include <functional>
#include <string>
#include <vector>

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
namespace Vellgate::Localization {
class IStrings;
}
namespace Vellgate::LiveOps::Events {
class BonusEventReward;
}
namespace Vellgate::UI::Core {
class BaseLayout;
class ColorAsset;
class GlowEffect;
class SetGraphicColor;
} // namespace Vellgate::UI::Core
namespace Vellgate::UI::Menu {
class IBriefPoster;
}

namespace Vellgate::UI::Menu::Challenges {

class BonusEventRewardContainer;

class BonusEventRewardCard : public Engine::Behaviour {
public:
    using ClickAction = std::function<void(const LiveOps::Events::BonusEventReward&, Engine::RectTransform*)>;
    static constexpr int BriefSize = 22;

    BonusEventRewardCard() = default;
    // A copy (an instantiated template) takes the designer data only.
    BonusEventRewardCard(const BonusEventRewardCard& other);

    Engine::Label* _targetAmount = nullptr;
    Core::SetGraphicColor* _targetAmountColorSetter = nullptr;
    Engine::Label* _claimText = nullptr;
    Engine::Button* _button = nullptr;
    Core::BaseLayout* _rewardLayout = nullptr;
    Engine::SceneObject* _rewardTemplate = nullptr; // holds a BonusEventRewardContainer
    Engine::Image* _eventIcon = nullptr;
    Engine::SceneObject* _claimableState = nullptr;
    Engine::SceneObject* _checkmark = nullptr;
    Engine::SceneObject* _overlay = nullptr;
    Core::GlowEffect* _glowEffect = nullptr;
    Engine::SceneObject* _rays = nullptr;
    Core::SetGraphicColor* _tabColorSetter = nullptr;
    Core::BaseLayout* _tabLayout = nullptr;
    Core::ColorAsset* _progressRequiredLockedColor = nullptr;
    Core::ColorAsset* _progressRequiredCompletedColor = nullptr;
    Core::ColorAsset* _tabColor = nullptr;
    Core::ColorAsset* _tabClaimableColor = nullptr;

    void SetAndUpdateCardInfo(const Localization::IStrings* strings, std::string objectiveIcon,
                              const LiveOps::Events::BonusEventReward* rewardInfo,
                              LiveOps::Events::BonusEventRewardState rewardState, ClickAction clickAction,
                              IBriefPoster* briefPoster, std::string missingEventProgressText);
    void LockCard();
    // Bound to the card's button.
    void OnClick();

    LiveOps::Events::BonusEventRewardState rewardState() const { return _rewardState; }
    const LiveOps::Events::BonusEventReward* rewardInfo() const { return _rewardInfo; }
    const std::vector<BonusEventRewardContainer*>& rewardContainers() const { return _rewardContainers; }

    void Awake() override;
    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<BonusEventRewardCard>& t);

private:
    void UpdateCard();

    const Localization::IStrings* _strings = nullptr;
    const LiveOps::Events::BonusEventReward* _rewardInfo = nullptr;
    std::string _objectiveIcon;
    LiveOps::Events::BonusEventRewardState _rewardState = LiveOps::Events::BonusEventRewardState::Locked;
    std::vector<BonusEventRewardContainer*> _rewardContainers;
    IBriefPoster* _briefPoster = nullptr;
    std::string _missingEventProgressText;
    ClickAction _onClick;
    Engine::Subscription _clicked;
};

} // namespace Vellgate::UI::Menu::Challenges
