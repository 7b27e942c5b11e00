#pragma once
// The season pass popup (the popup registry's seasonPassPopup): the
// current season's tiers as rows of a free and a premium reward (one row per
// distinct required XP, both rewards in one row when they need the same),
// the next tier with its buy button closing the reached part of the list,
// the bonus header and the bank cell last, a header with the season art,
// the time left and the XP progress, and the premium offer while premium is
// not owned.
//
// Showing builds the rows and scrolls to the first claimable row, else the
// next tier (the season outfit's row when the payload asks for it), else the
// top; the progress reads "{xp - last}/{next - last}", past the last tier the
// XP within the current bank tier ("SeasonBankFull" once the bank is full).
// The rows exist only while the popup is on top: LostFocus clears them,
// GainedFocus rebuilds them (keeping the scroll), recomputes the progress
// and may queue the onboarding. Showing and GainedFocus mark the claimable
// rewards as seen. The season's countdown finishing closes the popup; a
// regained focus without a season closes it too.
//
// A claim is paid by the cell through the service (only a paid claim calls
// back here); the popup then shows it by the loot's kind: packs celebrate
// each content (keys with the key flow, vaults rolled and paid here with
// source "SeasonPassPopup" and moved last), vaults not paying into the vault
// service are rolled, paid and celebrated, an outfit that unlocked a skin
// celebrates it with the talent points before and after, the rest count as
// small claims (smallClaims()), each flown in on _smallRewardCelebration
// (the icon override of a premium reward when it has one).
//
// A season without any tier shows the bank block only: no centre-line move
// and no onboarding.

#include "engine/base/Math.h"
#include "engine/base/Subscription.h"
#include "engine/reflect/Provider.h"
#include "hideout/upgrades/VaultType.h"
#include "ui/core/ISeasonPassPopup.h"
#include "ui/core/LabelLocalization.h"
#include "ui/core/PopupOf.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Button;
class CanvasGroup;
class CloneMap;
class Image;
class Label;
class RectTransform;
class SceneObject;
class ScrollRect;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::Analytics {
class IVaultAnalytics;
}
namespace Vellgate::Core::Pools {
template <class T>
class Pool;
}
namespace Vellgate::Crew {
class ITalentService;
}
namespace Vellgate::Economy {
class Loot;
}
namespace Vellgate::Hideout::Upgrades {
class IVaultParameterProvider;
}
namespace Vellgate::Onboarding {
class AbstractCelebrationFlowBase;
class PresentationObject;
} // namespace Vellgate::Onboarding
namespace Vellgate::UI::Core {
class BaseLayout;
class Countdown;
class IconOverride;
class SetGraphicColor;
class UISlider;
class VerticalLayout;
} // namespace Vellgate::UI::Core

namespace Vellgate::UI::Presentation {
class OnScreenRewardCelebration;
}

namespace Vellgate::LiveOps::Views {

class GoldPassCelebration;
class SeasonBankRewardCell;
class SeasonPassBonusHeaderElement;
class SeasonPassPopupOnboarding;
class SeasonPassTierCell;

struct SeasonPassPopupPayload {
    // Scroll to the row whose premium reward is the season outfit.
    bool scrollToSeasonPassCharacter = false;
};

class SeasonPassPopup : public UI::Core::PopupOf<SeasonPassPopupPayload>, public UI::Core::ISeasonPassPopup {
public:
    using Payload = SeasonPassPopupPayload;
    static constexpr const char* Source = "SeasonPassPopup";
    // The header's anchored y at the top of the list.
    static constexpr float HeaderLowerLimit = -44.0f;

    SeasonPassPopup();
    ~SeasonPassPopup() override;
    // A copy (an instantiated template) takes the designer data only.
    SeasonPassPopup(const SeasonPassPopup& other);

    void ShowScrolledToSeasonCharacter() override { Show(Payload{true}); }

    static void InitializeType(Engine::Provider<Hideout::Upgrades::IVaultParameterProvider> vaults,
                               Engine::Provider<Analytics::IVaultAnalytics> vaultAnalytics,
                               Engine::Provider<Crew::ITalentService> talents);
    static void ResetTypeForTests();
    // The vault services handed in (null when not bound), shared with the expired payout popup.
    static Hideout::Upgrades::IVaultParameterProvider* Vaults();
    static Analytics::IVaultAnalytics* VaultAnalytics();

    // Designer data.
    UI::Core::VerticalLayout* _tracksLayout = nullptr;
    Engine::RectTransform* _contentTransform = nullptr;
    UI::Core::VerticalLayout* _currentTiersContainer = nullptr;
    UI::Core::VerticalLayout* _upcomingTiersContainer = nullptr;
    Engine::ScrollRect* _tracksScrollRect = nullptr;
    Engine::SceneObject* _dividerTemplate = nullptr;
    Engine::SceneObject* _tierCellTemplate = nullptr;
    Engine::SceneObject* _bonusHeaderTemplate = nullptr;
    Engine::SceneObject* _seasonBankCellTemplate = nullptr;
    Engine::SceneObject* _passPurchasedBannerTemplate = nullptr;
    int _currentTierContainerNormalPaddingBottom = 0;
    int _currentTierContainerExtendedPaddingBottom = 0;
    int _currentTierContainerShortPaddingBottom = 0;
    int _upcomingContainerNormalPaddingTop = 0;
    int _upcomingContainerShortPaddingTop = 0;
    Engine::RectTransform* _centerDivider = nullptr;
    Engine::SceneObject* _upcomingSpacer = nullptr;
    Engine::RectTransform* _topSpacer = nullptr;
    float _topSpacerNormalHeight = 0.0f;
    float _topSpacerGoldPassHeight = 0.0f;
    Engine::SceneObject* _passesHeader = nullptr;
    Engine::Button* _buyPremiumButton = nullptr;
    Engine::RectTransform* _headerTransform = nullptr;
    float _headerUpperLimit = 0.0f;
    Engine::Image* _headerBackground = nullptr;
    UI::Core::SetGraphicColor* _headerOverlay = nullptr;
    float _maxFadeValue = 1.0f;
    float _scrollOutDistance = 1.0f;
    Engine::Label* _progressLabel = nullptr;
    UI::Core::UISlider* _progressSlider = nullptr;
    Engine::CanvasGroup* _timerCanvasGroup = nullptr;
    UI::Core::Countdown* _timeRemainingCountdown = nullptr;
    UI::Core::BaseLayout* _timeRemainingLayout = nullptr;
    UI::Core::BaseLayout* _seasonEndsLayout = nullptr;
    Engine::Label* _nextTierLabel = nullptr;
    Engine::SceneObject* _nextTierContainer = nullptr;
    Engine::SceneObject* _coinBankTier = nullptr;
    Engine::SceneObject* _coinBankFull = nullptr;
    GoldPassCelebration* _goldPassCelebration = nullptr;
    UI::Presentation::OnScreenRewardCelebration* _smallRewardCelebration = nullptr;
    UI::Core::IconOverride* _premiumSeasonPassIconOverrides = nullptr;
    Onboarding::AbstractCelebrationFlowBase* _keyPackageCelebrationFlow = nullptr;
    SeasonPassPopupOnboarding* _onboarding = nullptr;
    std::vector<UI::Core::LabelLocalization> _staticLocalizations;

    // Bound to the premium offer's button; the upsell calls it too.
    void BuyPremium();
    // Bound to the scroll view (a normalised position, 1 = top).
    void OnTrackScrollChanged(Engine::Vector2 value);
    void OnTierPurchased() { _playUnlockEffectOnLatest = true; }
    void OnRegularRewardClaimed(const Economy::Loot& reward, Engine::RectTransform* startTransform);
    void OnPremiumRewardClaimed(const Economy::Loot& reward, Engine::RectTransform* startTransform);
    void PlayGoldPassUnlockedCelebrations();

    const std::vector<SeasonPassTierCell*>& tiers() const { return _tiers; }
    const std::vector<Engine::SceneObject*>& dividers() const { return _dividers; }
    SeasonPassBonusHeaderElement* bonusHeader() const { return _bonusHeader; }
    SeasonBankRewardCell* coinVault() const { return _coinVault; }
    Engine::SceneObject* purchasedPassContainer() const { return _purchasedPassContainer; }
    float headerMovementValue() const { return _headerMovementValue; }
    // The small claims shown since the popup loaded: the loot and the icon's rectangle.
    struct SmallClaim {
        std::shared_ptr<const Economy::Loot> loot;
        Engine::RectTransform* start = nullptr;
        std::optional<std::string> iconOverride;
    };
    const std::vector<SmallClaim>& smallClaims() const { return _smallClaims; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<SeasonPassPopup>& t);

protected:
    void Loaded() override;
    void Showing() override;
    void Showed() override;
    void GainedFocus() override;
    void LostFocus() override;
    void Hid() override;

private:
    void UpdatePassesHeader();
    SeasonPassTierCell* ShowSeasonRewardTiers();
    void SetScrollTarget(SeasonPassTierCell* target);
    void CalculateProgress();
    void ClearTracks();
    void UpdateRewards();
    void EndSeason();
    void TimeRemainingUpdate();
    void OnRewardClaimed(const Economy::Loot& reward, Engine::RectTransform* startTransform,
                         std::optional<std::string> iconOverride);
    std::vector<Economy::Loot> RollVaultAndPayout(Hideout::Upgrades::VaultType vaultType);
    void ShowCelebration(std::vector<std::shared_ptr<Onboarding::PresentationObject>> loot);
    void ShowSmallClaim(const Economy::Loot& loot, Engine::RectTransform* start,
                        std::optional<std::string> iconOverride);

    std::vector<SeasonPassTierCell*> _tiers;
    std::vector<Engine::SceneObject*> _dividers;
    SeasonPassBonusHeaderElement* _bonusHeader = nullptr;
    SeasonBankRewardCell* _coinVault = nullptr;
    Engine::SceneObject* _purchasedPassContainer = nullptr;
    std::unique_ptr<Core::Pools::Pool<SeasonPassTierCell>> _tierCellPool;
    bool _playUnlockEffectOnLatest = false;
    float _headerMovementValue = 0.0f;
    std::vector<SmallClaim> _smallClaims;
    Engine::Subscription _countdownUpdated;
    Engine::Subscription _countdownFinished;
    Engine::Subscription _scrollChanged;
    Engine::Subscription _buyPremiumClicked;
};

} // namespace Vellgate::LiveOps::Views
