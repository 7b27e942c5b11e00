#pragma once
// One tier row of the season pass list (a pooled object): the free and the
// premium reward cell, the tier number (none and the free-tier sprite for
// tier 0; the next tier's sprite on the next tier), reached tiers faded,
// and on the next tier the button that buys the progress to it. The buy
// button tells the piggy bank which button spends and opens the tier
// purchase popup with the stored price and the popup's callback; without a
// price ever set it does nothing. Hiding the button keeps the last price.
//
// Pooled: spawning activates the row at scale 1, stretched across its
// parent in x; despawning deactivates it; a new parent does not keep the
// world placement.

#include "core/pools/PooledSceneObject.h"
#include "economy/records/CurrencyItem.h"
#include "engine/base/Subscription.h"

#include <functional>
#include <optional>
#include <string>

namespace Engine {
class Button;
class CloneMap;
class Image;
class Label;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::LiveOps::Progression {
class IPiggyBankService;
}
namespace Vellgate::UI::Core {
class BaseLayout;
class IUISystem;
class UIFadeGroup;
} // namespace Vellgate::UI::Core
namespace Vellgate::UI::Presentation {
class UnlockEffect;
}

namespace Vellgate::LiveOps::Views {

class SeasonPassFreeRewardCell;
class SeasonPassPremiumRewardCell;

class SeasonPassTierCell : public Core::Pools::PooledSceneObject {
public:
    SeasonPassTierCell() = default;
    // A copy (an instantiated template) takes the designer data only.
    SeasonPassTierCell(const SeasonPassTierCell& other);

    // Designer data.
    SeasonPassPremiumRewardCell* _premiumRewardCell = nullptr;
    SeasonPassFreeRewardCell* _freeRewardCell = nullptr;
    Engine::Label* _tierLabel = nullptr;
    Engine::Image* _tierImage = nullptr;
    UI::Core::UIFadeGroup* _tierFadeGroup = nullptr;
    UI::Presentation::UnlockEffect* _freeUnlockEffect = nullptr;
    UI::Presentation::UnlockEffect* _PremiumUnlockEffect = nullptr;
    Engine::SceneObject* _buyNextTierContainer = nullptr;
    Engine::Button* _buyNextTierButton = nullptr;
    Engine::Label* _costAmountLabel = nullptr;
    Engine::Image* _costIcon = nullptr;
    UI::Core::BaseLayout* _costLayout = nullptr;
    std::string _freeTierSprite;
    std::string _regularTierSprite;
    std::string _nextTierSprite;

    SeasonPassPremiumRewardCell* premiumRewardCell() const { return _premiumRewardCell; }
    SeasonPassFreeRewardCell* freeRewardCell() const { return _freeRewardCell; }

    void Init(UI::Core::IUISystem* uiSystem, std::function<void()> onTierPurchased,
              Progression::IPiggyBankService* piggyBankService);
    void SetTierLabel(int index, bool tierCompleted, bool isNextTier);
    void SetNextTierCost(std::optional<Economy::CurrencyItem> cost);
    void UpdateVisuals();
    void PlayUnlockEffect(bool hasPremium);
    // Bound to the buy button.
    void OnBuyNextTierClicked();

    const std::optional<Economy::CurrencyItem>& costToBuy() const { return _costToBuy; }

    void OnSpawned() override;
    void OnDespawned() override;
    void SetParent(Engine::Transform* newParent) override;

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<SeasonPassTierCell>& t);

private:
    UI::Core::IUISystem* _uiSystem = nullptr;
    std::optional<Economy::CurrencyItem> _costToBuy;
    std::function<void()> _onTierPurchased;
    Progression::IPiggyBankService* _piggyBankService = nullptr;
    Engine::Subscription _buyClicked;
};

} // namespace Vellgate::LiveOps::Views
