#pragma once
// A premium-track reward of the season pass list. Its picture by kind: a
// loot pack as a row of icons (fewer than 3: the large base images and
// _2RewardSpacing; 3 or more: the small ones and _3RewardSpacing); a season
// outfit as the outfit picture while it shows its main loot, else as the
// single icon of the loot it would pay; anything else as the single icon
// (the icon override for its kind, else its big icon, else its small one).
// Its amount by kind: an infinite powerup "{amount}h" in the timer (the
// timer's colours and spacing change when it becomes claimable); a pack
// none; an outfit "Outfit" for a skin, else the shown loot's amount; a
// vault's amount hidden; anything else the amount.
//
// States as the free cell's, with the lock icon while PremiumNotUnlocked
// and the claim label beside the claim button. A claim that the service
// refused reports nothing. The tooltip text is made once per cell: a
// vault or a pack lists rows (icon and text: "<style=InlineCurrencyName>
// {0}%</style> {1}" for an XP multiplier, "<style=InlineCurrencyName>{0}
// </style> {1}" for other kinds, the powerup and vault keys for those),
// other kinds a text bubble; a tap opens it unless the reward is claimed
// or claimable.

#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"
#include "liveops/services/progression/SeasonPassReward.h"
#include "localization/StringIDKey.h"
#include "ui/core/IconOverride.h"
#include "ui/menu/ToolTipSpeechBubble.h"
#include "ui/menu/ToolTipSpeechBubbleList.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Button;
class CloneMap;
class Image;
class Label;
class ParticleSystem;
class RectTransform;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::Economy {
class Loot;
}
namespace Vellgate::Localization {
class IStrings;
}
namespace Vellgate::LiveOps::Progression {
class ISeasonPassService;
}
namespace Vellgate::UI::Core {
class ButtonEffect;
class ColorAsset;
class HorizontalLayout;
class SetGraphicColor;
class VerticalLayout;
} // namespace Vellgate::UI::Core
namespace Vellgate::UI::Menu {
class SetTextTooltipText;
}

namespace Vellgate::LiveOps::Views {

class SeasonPassPremiumRewardCell : public Engine::Behaviour {
public:
    static constexpr const char* PercentRowFormat = "<style=InlineCurrencyName>{0}%</style> {1}";
    static constexpr const char* AmountRowFormat = "<style=InlineCurrencyName>{0}</style> {1}";
    static constexpr const char* OutfitText = "Outfit";
    using OnClaimed = std::function<void(const Economy::Loot&, Engine::RectTransform*)>;

    SeasonPassPremiumRewardCell() = default;
    // A copy (an instantiated template) takes the designer data only.
    SeasonPassPremiumRewardCell(const SeasonPassPremiumRewardCell& other);

    // Designer data: single reward.
    Engine::Image* _singleRewardIcon = nullptr;
    Engine::Label* _amountLabel = nullptr;
    UI::Core::VerticalLayout* _singleRewardLayout = nullptr;
    int _defaultRewardSpacing = 0;
    int _timerRewardSpacing = 0;
    int _timerRewardClaimSpacing = 0;
    // Timed reward.
    Engine::SceneObject* _timerContainer = nullptr;
    Engine::Label* _timeAmountLabel = nullptr;
    UI::Core::SetGraphicColor* _timerBackgroundColorSetter = nullptr;
    UI::Core::ColorAsset* _normalTimerBackgroundColor = nullptr;
    UI::Core::ColorAsset* _claimableTimerBackgroundColor = nullptr;
    float _normalTimerBackgroundAlpha = 1.0f;
    float _claimableTimerBackgroundAlpha = 1.0f;
    // Several rewards.
    UI::Core::HorizontalLayout* _multiRewardLayout = nullptr;
    Engine::Image* _multiRewardBaseLarge = nullptr;
    Engine::Image* _multiRewardBaseSmall = nullptr;
    float _2RewardSpacing = 0.0f;
    float _3RewardSpacing = -20.0f;
    // Outfit.
    Engine::SceneObject* _outfitRewardContainer = nullptr;
    Engine::Image* _outfitRewardIcon = nullptr;
    // State.
    Engine::SceneObject* _normalState = nullptr;
    UI::Core::ButtonEffect* _claimStateButton = nullptr;
    Engine::SceneObject* _lockIcon = nullptr;
    Engine::SceneObject* _completedOverlay = nullptr;
    Engine::SceneObject* _claimLabel = nullptr;
    Engine::ParticleSystem* _sparkles = nullptr;
    Engine::ParticleSystem* _pixelGlitter = nullptr;
    Engine::Button* _rewardButton = nullptr;
    // Tooltips.
    UI::Menu::ToolTipSpeechBubble* _tooltip = nullptr;
    UI::Menu::SetTextTooltipText* _tooltipTextProvider = nullptr;
    UI::Menu::ToolTipSpeechBubbleList* _listTooltip = nullptr;
    UI::Core::IconOverride _iconOverrides;
    Localization::StringIDKey _singleRewardTooltipStringKey;
    Localization::StringIDKey _powerupTooltipFormatStringKey;
    Localization::StringIDKey _powerupTooltipLineBreakFormatStringKey;
    Localization::StringIDKey _vaultTooltipFormatStringKey;

    void Init(const Progression::SeasonPassReward& reward, Progression::ISeasonPassService* service,
              OnClaimed onClaimed, const Localization::IStrings* strings);
    void UpdateVisuals();
    void SetRewardSprites();
    void SetupNormalState();
    void SetTooltipText();
    void SetLocked(bool active);
    void SetClaimed(bool isClaimed);
    void PlayPixelGlitter();
    // Bound to the claim button.
    void OnClaimClicked();
    // Bound to a tap on the reward.
    void TryToggleTooltip();

    const std::optional<Progression::SeasonPassReward>& reward() const { return _reward; }
    // The images made for a loot pack, in pack order.
    const std::vector<Engine::Image*>& multiRewardInstances() const { return _multiRewardInstance; }
    // The text the text bubble got, and the rows the list bubble got.
    const std::string& tooltipText() const { return _tooltipText; }
    const std::vector<UI::Menu::ToolTipSpeechBubbleList::Row>& tooltipRows() const { return _tooltipRows; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<SeasonPassPremiumRewardCell>& t);

protected:
    void OnEnable() override;

private:
    std::string Text(const Localization::StringIDKey& key) const;
    void ShowOnly(Engine::SceneObject* shown);

    std::optional<Progression::SeasonPassReward> _reward;
    Progression::ISeasonPassService* _seasonPassService = nullptr;
    const Localization::IStrings* _strings = nullptr;
    OnClaimed _onClaimed;
    bool _tooltipTextSet = false;
    std::string _tooltipText;
    std::vector<UI::Menu::ToolTipSpeechBubbleList::Row> _tooltipRows;
    std::vector<Engine::Image*> _multiRewardInstance;
    Engine::Subscription _claimClicked;
    Engine::Subscription _rewardClicked;
};

} // namespace Vellgate::LiveOps::Views
