#pragma once
// The vault room's screen (the screen registry's "vault"): the vault being
// hacked open, or the owned vaults to choose from when none is active. All
// vault state is the vault service's; the screen reads it, calls it and
// follows its events.
//
// With no vault active the selection panel is shown and active; tapping an
// owned kind activates it at once. While a vault hacks, the screen shows
// its packets left (the nearest integer, halves to even: 2.5 shows 2, 3.5
// shows 4), the progress bar, the time until it is open on the trusted
// clock, the room's hacking power and the open-now button with its price
// (FinishCost: 1 of its currency per 10 minutes of a whole vault's time at
// the room's base power). Once no packets are left the ready headline
// ("VaultScreenVaultReady") and the tap-to-open button
// ("VaultScreenTapToOpen") replace them.
//
// The room's laser prop (its RandomRotationController) raises a response
// of some seconds; the screen spreads the whole bursts of hacking power
// hacked since its count was last shown over the response as flying
// numbers, each taking one burst off the count (VaultHackBursts): none for
// more than ten bursts (the count jumps); fewer packets left than one
// burst: no numbers, and after the response the count is synchronised and
// a white flash, at its peak, shows the cracked state.
//
// Opening (the tap-to-open button with no packets left, or finish now paid
// with "VaultScreen"/"OpenNow") acts only on an active vault and clears the
// price first, so a second tap in the same frame, or during the
// celebration, neither spends nor opens again. Too little currency opens
// the shop and changes nothing. The vault service rolls and pays the loot;
// the celebration popup shows it with the vault's kind, and the screen
// takes its updates back 0.1 s after the popup has shown.
//
// Hiding with no active vault frees the robots of the vault's slots (kept
// while one hacks). The back key runs a return action once (then forgets
// it), else shows the main screen at its current page.
//
// The assignee display (the robot slots) is set up when the screen loads,
// shown on each showing once the assign-robots introduction is completed
// (or has no key), and refreshed by every visual update; its empty slots
// take taps once a vault is chosen or active.
//
// The shown vault model (the selected kind's, else the active vault's) stands
// under the room model's anchor and floats up and down: the opening
// amplitude and sweep while a vault is active, the idle ones otherwise.
//
// Onboarding (VaultScreenOnboarding): the free-vault introduction on every
// showing until its key is completed, then the assign-robots one when a
// robot is free and a vault is chosen or active.
//
// Least form: the room upgrade celebration is not shown here.

#include "economy/Loot.h"
#include "economy/records/CurrencyItem.h"
#include "engine/base/Color.h"
#include "engine/base/Subscription.h"
#include "engine/reflect/Provider.h"
#include "engine/scene/Handle.h"
#include "hideout/VaultRoom.h"
#include "ui/core/HideoutRoomScreenOf.h"
#include "ui/menu/missions/FinishCost.h"
#include "ui/presentation/TransformSetup.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

namespace Engine {
class Button;
class CloneMap;
class Image;
class Label;
class SceneObject;
class Transform;
class Tween;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::Crew {
class IRobotService;
}
namespace Vellgate::Economy {
class PurchaseData;
class Wallet;
} // namespace Vellgate::Economy
namespace Vellgate::Hideout {
class RandomRotationController;
class RobotRoom;
} // namespace Vellgate::Hideout
namespace Vellgate::Hideout::Assignments {
class AssignmentService;
}
namespace Vellgate::Hideout::Upgrades {
class IVaultParameterProvider;
}
namespace Vellgate::Hideout::Vaults {
class VaultParameters;
class VaultService;
} // namespace Vellgate::Hideout::Vaults
namespace Vellgate::LiveOps::Progression {
class IPiggyBankService;
}
namespace Vellgate::Online {
class IDateTimeProvider;
}
namespace Vellgate::Persistence::Save {
class ISaveGame;
}
namespace Vellgate::Shop {
class IAdSystem;
}
namespace Vellgate::UI::Core {
class ColorAsset;
class Countdown;
class UISlider;
class WhiteoutModule;
} // namespace Vellgate::UI::Core
namespace Vellgate::UI::Menu {
class BreadcrumbAsset;
}

namespace Vellgate::UI::Menu::Vaults {

class VaultOpenNowButton;
class VaultRoomModel;
class VaultScreenClickHackText;
class VaultScreenAssigneeDisplay;
class VaultScreenOnboarding;
class VaultSelectionButtonPanel;

class VaultScreen : public Core::HideoutRoomScreenOf<Hideout::VaultRoom> {
public:
    static constexpr int MaxBursts = 10;
    static constexpr const char* ReadyKey = "VaultScreenVaultReady";
    static constexpr const char* TapToOpenKey = "VaultScreenTapToOpen";
    static constexpr const char* HackingPowerKey = "VaultScreenHackingPower";
    static constexpr const char* SpendSource = "VaultScreen";
    static constexpr const char* OpenNowPurchase = "OpenNow";
    static constexpr float BurstFontSizeOffset = -10.0f;
    static constexpr float CelebrationRefreshDelay = 0.1f;
    // The progress bar material's keyword, switched on once a vault hacks.
    static constexpr const char* AlphaBlended = "ALPHA_BLEND_TEXTURE";
    static constexpr const char* ScrollTextureColor = "_ScrollTextureColor";

    VaultScreen();
    VaultScreen(const VaultScreen& other);
    ~VaultScreen() override;

    // Designer data.
    VaultSelectionButtonPanel* _vaultButtonPanel = nullptr;
    Engine::SceneObject* _vaultOpeningCountdownRoot = nullptr;
    Core::UISlider* _vaultTimerSlider = nullptr;
    Engine::Label* _vaultLifeText = nullptr;
    Engine::Label* _hackingPowerText = nullptr;
    Engine::Label* _hackingPowerHeadline = nullptr;
    Engine::Label* _readyToOpenHeadline = nullptr;
    Core::Countdown* _timeToUnlockCountdown = nullptr;
    Engine::SceneObject* _timeToUnlockPanel = nullptr;
    Engine::SceneObject* _tapToOpenContainer = nullptr;
    Engine::Label* _tapToOpenButtonText = nullptr;
    Engine::Button* _tapToOpenButton = nullptr;
    Engine::Button* _backArrowButton = nullptr;
    Core::WhiteoutModule* _transitionEffect = nullptr;
    // The flash's image, handed to the whiteout module when the screen loads.
    Engine::Image* _transitionImage = nullptr;
    Engine::Transform* _hackTextAnimationParent = nullptr;
    VaultScreenClickHackText* _hackAmountTextTemplate = nullptr;
    Core::ColorAsset* _hackTextColorNormal = nullptr;
    Core::ColorAsset* _hackTextColorRobots = nullptr;
    Missions::FinishCost _finishCost;
    VaultOpenNowButton* _openNowButton = nullptr;
    Engine::SceneObject* _bottomSection = nullptr;
    BreadcrumbAsset* _vaultCanBeClaimedBreadcrumb = nullptr;
    VaultScreenAssigneeDisplay* _assigneeDisplay = nullptr;
    VaultScreenOnboarding* _vaultScreenOnboarding = nullptr;
    // Where the shown vault model stands under the room model's anchor, and its float.
    Presentation::TransformSetup _vaultRenderTransformSetup;
    float _vaultYAnimationAmountIdle = 0.025f;
    float _vaultYAnimationDurationIdle = 2.0f;
    float _vaultYAnimationAmountOpening = 0.05f;
    float _vaultYAnimationDurationOpening = 1.4f;
    Engine::Color _sliderTextureActiveColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color _sliderTextureInActiveColor{0.5f, 0.5f, 0.5f, 1.0f};

    // The twelve services, handed over at start-up.
    static void InitializeType(Engine::Provider<Hideout::Vaults::VaultService> vaultService,
                               Engine::Provider<Hideout::Upgrades::IVaultParameterProvider> vaultParameterProvider,
                               Engine::Provider<Economy::Wallet> wallet, Engine::Provider<Hideout::VaultRoom> vaultRoom,
                               Engine::Provider<Shop::IAdSystem> adSystem,
                               Engine::Provider<LiveOps::Progression::IPiggyBankService> piggyBankService,
                               Engine::Provider<Hideout::Assignments::AssignmentService> assignmentService,
                               Engine::Provider<Economy::PurchaseData> purchaseData,
                               Engine::Provider<Hideout::RobotRoom> robotRoom,
                               Engine::Provider<Crew::IRobotService> robotService,
                               Engine::Provider<Persistence::Save::ISaveGame> saveGame,
                               Engine::Provider<Online::IDateTimeProvider> dateTimeProvider);
    static void ResetTypeForTests();

    bool onboardingCompleted() const override;
    void SetReturnAction(std::function<void()> returnAction) { _returnAction = std::move(returnAction); }
    void BackArrowPressed() { BackButtonPressed(); }
    void OnTapToOpenPressed();
    void FinishNow();
    void OnVaultSelected(const Hideout::Vaults::VaultParameters& vault);
    void OnRandomRotationVfxStart(float duration);
    void SynchronizeVaultLifeShown(bool updateVisuals);
    void UpdateVaultLifeShown(int lifeDelta, bool updateVisuals);
    void UpdateVisuals();
    void UpdateProgressUI();
    void UpdateFinishCost();
    void UpdateVaultButtonPanel(bool scrollToHighestTier);
    void CalculationChanged();
    void OnAppResumed();
    void OnVaultHackingFinished();
    void UpdateCurrentVaultModel();
    void AnimateVault(Engine::Transform& vault);
    void UpdateVaultAnimationSpeed();

    // Headless reads.
    int vaultLifeShown() const { return _vaultLifeShown; }
    const std::optional<Economy::CurrencyItem>& currentFinishCost() const { return _currentFinishCost; }
    bool showingCelebration() const { return _showingCelebration; }
    bool bottomSectionShowing() const { return _isBottomSectionShowing; }
    std::size_t pendingBursts() const { return _burstQueue.size(); }
    const std::unordered_set<VaultScreenClickHackText*>& activeHackTexts() const { return _activeHackTexts; }
    VaultSelectionButtonPanel* panel() const { return _vaultButtonPanel; }
    VaultOpenNowButton* openNowButton() const { return _openNowButton; }
    Hideout::Vaults::VaultService* vaultService() const { return _vaultService.get(); }
    VaultRoomModel* roomModel() const { return _roomModel; }
    VaultScreenAssigneeDisplay* assigneeDisplay() const { return _assigneeDisplay; }
    VaultScreenOnboarding* vaultScreenOnboarding() const { return _vaultScreenOnboarding; }
    Engine::SceneObject* vaultInstance() const { return _vaultInstance.get(); }
    const std::shared_ptr<Engine::Tween>& vaultFloatTween() const { return _vaultFloatTween; }

    void Update() override;
    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<VaultScreen>& t);

protected:
    void OnLoaded() override;
    void OnShowing() override;
    void OnHiding() override;
    void GainedFocus() override;
    void LostFocus() override;
    void Hid() override;
    void BackButtonPressed() override;

private:
    void SubscribeToEvents();
    void UnsubscribeFromEvents();
    void ProcessRandomRotationBurstQueue();
    void OpenActiveVault();
    void ShowCelebrationPopup(std::vector<Economy::Loot> loot, const Hideout::Vaults::VaultParameters* vault);
    void CelebrationShowed();
    void HideBottomSection();
    void ShowBottomSection();
    void StartOnboardingsIfNeeded();
    void StartAssignRobotsOnboardingIfNeeded();
    VaultScreenClickHackText* GetHackAnimationText();
    void PutHackAnimationText(VaultScreenClickHackText& text);
    void PutAllHackAnimationTexts();
    void UnlockTimeCountdown();

    std::shared_ptr<Hideout::Vaults::VaultService> _vaultService;
    std::shared_ptr<Hideout::Upgrades::IVaultParameterProvider> _vaultParameterProvider;
    std::shared_ptr<Economy::Wallet> _wallet;
    std::shared_ptr<Shop::IAdSystem> _adSystem;
    std::shared_ptr<Hideout::Assignments::AssignmentService> _assignmentService;
    std::shared_ptr<Persistence::Save::ISaveGame> _saveGame;
    std::shared_ptr<Hideout::RobotRoom> _robotRoom;
    std::shared_ptr<Crew::IRobotService> _robotService;
    std::shared_ptr<Economy::PurchaseData> _purchaseData;
    std::shared_ptr<Online::IDateTimeProvider> _dateTimeProvider;

    int _vaultLifeShown = -1;
    std::vector<float> _burstQueue;
    float _burstsExpire = 0.0f;
    int _burstHackingPower = 0;
    std::deque<VaultScreenClickHackText*> _hackTexts;
    std::unordered_set<VaultScreenClickHackText*> _activeHackTexts;
    std::vector<Engine::Subscription> _textSubscriptions;
    bool _vaultActive = false;
    bool _showingCelebration = false;
    std::optional<Economy::CurrencyItem> _currentFinishCost;
    bool _isBottomSectionShowing = true;
    Hideout::RandomRotationController* _randomRotationController = nullptr;
    VaultRoomModel* _roomModel = nullptr;
    Engine::Transform* _vaultModelAnchor = nullptr;
    Engine::Handle<Engine::SceneObject> _vaultInstance;
    std::shared_ptr<Engine::Tween> _vaultFloatTween;
    std::function<void()> _returnAction;
    bool _subscribedToEvents = false;
    std::size_t _lastTimeToUnlockLength = 0;
    Engine::Subscription _laserResponse;
    Engine::Subscription _appResumed;
    Engine::Subscription _calculationChanged;
    Engine::Subscription _countdownUpdated;
    Engine::Subscription _hackingFinished;
    Engine::Subscription _tapToOpenClicked;
    Engine::Subscription _backArrowClicked;
    Engine::Subscription _onboardingVisuals;
    Engine::Subscription _onboardingButtonSelection;
};

} // namespace Vellgate::UI::Menu::Vaults
