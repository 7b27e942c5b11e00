#pragma once
// The workshop room's screen (the screen registry's "workshop"): one card
// per powerup upgrade in a column, and the detail area of the selected
// card: the title with the current level and the highest level the room's
// level allows (both + 1), the value block, the kind line, the model (turned
// by drags: _dragRotationMultiplier x horizontal delta / dpi degrees about
// its up axis, eased back the shortest way in 0.5 s when the drag ends),
// and the level-up button with the next tier's price, the room-upgrade
// note when the room's level is too low for it, or the fully upgraded
// state.
//
// The cards are made at the first showing, ten in this order (also their
// uiPriority): coin magnet, shield, coin multiplier, double jump, slow
// fall, score boost duration, score boost power, drone ride, speed suit,
// power gloves; then the coin magnet is selected. Every showing and focus
// gain refreshes them (WorkshopRules' order), re-selects the last card and
// marks every card seen. Locked cards never select.
//
// Cards that became ready to unlock are unlocked by a routine on the
// global runner: for each in creation order it takes the scroll's time to
// the card (_scrollMinDuration; the column has no scroll view yet) and
// plays the card's unlock; then, one frame later, it rebuilds the prepared
// run once. Before each step it checks that the
// screen is still there and active; leaving stops the walk but never the
// single rebuild.
//
// Buying: the level-up element buys the shown tier through the purchase
// handler (source "Upgrade Element"); on success the screen logs the
// "PowerupUpgraded" balance snapshot, refreshes the cards and the detail
// area, and sets the level-up element up again only after the upgrade
// animation (_upgradeAnimationDuration), so taps during it buy nothing.
//
// Onboarding: while _onboardingSave is not completed, showing queues the
// workshop onboarding (ShowOnboarding: the coin magnet's card alone, the
// two characters' dialog "OnboardingWorkshop1Message", the guide's
// "OnboardingWorkshop2Message" pointing at the free-loot button until
// _onboardingClaimFreeLoot is completed, then the key saved and the feature
// unlock "DroneDeliveryManager" logged). Once it is completed, showing and
// regaining focus queue the upgrade onboarding (ShowUpgradeOnboarding:
// the level-up area, the magnet's card and the title lifted above the dark
// overlay, the guide's "OnboardingWorkshop3Message", until the magnet's
// current tier changes) while _onboardingLeveledUpMagnet is not completed
// and the magnet is at tier 0, and only when the magnet's next tier can be
// paid: the sequence lets no other input through, so a player short of
// the price would be held in it. Losing focus or hiding finishes a queued
// onboarding at once (its steps take their end state).

#include "engine/reflect/Provider.h"
#include "engine/routines/RoutineHandle.h"
#include "hideout/WorkshopRoom.h"
#include "ui/core/HideoutRoomScreenOf.h"
#include "ui/menu/workshop/WorkshopUpgradePresentation.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class CloneMap;
class Label;
class RectTransform;
class Routine;
class SceneObject;
class Transform;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::Analytics {
class IFeatureUnlockAnalytics;
}
namespace Vellgate::Crew {
class CharacterParameters;
}
namespace Vellgate::Economy {
class IPlayerCurrencySnapshotAnalytics;
class IUnlockService;
class PurchaseHandler;
class Wallet;
} // namespace Vellgate::Economy
namespace Vellgate::Hideout::Services {
class WorkshopDataService;
}
namespace Vellgate::Hideout::Upgrades {
class UpgradeHandler;
}
namespace Vellgate::Interactables {
class PowerupHandler;
}
namespace Vellgate::LiveOps::Progression {
class IPiggyBankService;
class IPlayersJourneyService;
} // namespace Vellgate::LiveOps::Progression
namespace Vellgate::Onboarding {
class AbstractSequence;
class OnboardingSaveKey;
} // namespace Vellgate::Onboarding
namespace Vellgate::Run {
class IGameController;
}
namespace Vellgate::UI::Core {
class OnboardingHandle;
}
namespace Vellgate::UI::Menu::Breadcrumbs {
class HasNewPowerupBreadcrumb;
}
namespace Vellgate::UI::Presentation {
class LevelUpElement;
class RenderedImage;
class TitleWithLevelElement;
} // namespace Vellgate::UI::Presentation

namespace Vellgate::UI::Menu::Workshop {

class PowerupUpgradeCell;
class WorkshopRequireRoomUpgradeElement;
class WorkshopUpgradeElement;
class WorkshopUpgradeValueElement;

class WorkshopScreen : public Core::HideoutRoomScreenOf<Hideout::WorkshopRoom> {
public:
    static constexpr int CardCount = 10;
    static constexpr float ModelReturnDuration = 0.5f;
    // Used when the device reports no dots per inch.
    static constexpr float FallbackDpi = 160.0f;
    static constexpr const char* OnboardingDialogKey = "OnboardingWorkshop1Message";
    static constexpr const char* OnboardingFreeLootKey = "OnboardingWorkshop2Message";
    static constexpr const char* OnboardingUpgradeKey = "OnboardingWorkshop3Message";
    static constexpr const char* OnboardingFeatureId = "DroneDeliveryManager";

    WorkshopScreen();
    // A copy (an instantiated template) takes the designer data only.
    WorkshopScreen(const WorkshopScreen& other);
    ~WorkshopScreen() override;

    // Designer data.
    Presentation::TitleWithLevelElement* _titleWithLevelElement = nullptr;
    Presentation::LevelUpElement* _levelUpElement = nullptr;
    WorkshopUpgradeValueElement* _upgradeValueElement = nullptr;
    WorkshopRequireRoomUpgradeElement* _requireRoomUpgradeElement = nullptr;
    Engine::Label* _techUpgradeDescription = nullptr;
    Engine::SceneObject* _techUpgradeDescriptionGroup = nullptr;
    Core::BaseLayout* _techLayout = nullptr;
    WorkshopUpgradeElement* _upgradeTemplate = nullptr;
    // One per card, in card order.
    std::vector<WorkshopUpgradePresentation> _presentations;
    Presentation::RenderedImage* _modelImage = nullptr;
    float _scrollMinDuration = 0.2f;
    float _scrollMaxDuration = 0.3f;
    float _upgradeAnimationDuration = 0.4f;
    float _dragRotationMultiplier = -50.0f;
    Onboarding::OnboardingSaveKey* _onboardingSave = nullptr;
    Onboarding::OnboardingSaveKey* _onboardingClaimFreeLoot = nullptr;
    Onboarding::OnboardingSaveKey* _onboardingLeveledUpMagnet = nullptr;
    Engine::SceneObject* _topContent = nullptr;
    Engine::SceneObject* _onboardingFreeLootButton = nullptr;
    Crew::CharacterParameters* _onboardingLeftCharacter = nullptr;
    Crew::CharacterParameters* _onboardingRightCharacter = nullptr;
    Engine::RectTransform* _levelUpHighlightObject = nullptr;
    Engine::SceneObject* _levelUpButton = nullptr;
    // Told on every showing which new powerups the player has seen.
    Breadcrumbs::HasNewPowerupBreadcrumb* _newPowerupBreadcrumb = nullptr;

    bool onboardingCompleted() const override;
    void BackButtonPressed() override;
    // True when any card is ready to unlock.
    bool gotNewUpgrades() const;
    static void DebugToggleSetUpgradesLockedState();

    void RefreshUi();
    void OnPowerupCellClicked(WorkshopUpgradeElement& element, PowerupUpgradeCell& cell);
    // The level-up element's purchased callback.
    void Succeeded();
    void OnDragStart();
    void OnDrag(float horizontalDelta);
    void OnDragEnd();
    // Every card but the coin magnet's off (true) or all on again (false).
    void SetOnlyOnboardingPowerupsActive(bool active);
    void ShowOnboarding();
    void ShowUpgradeOnboarding();
    // The onboarding last queued, or null.
    const std::shared_ptr<Core::OnboardingHandle>& onboardingHandle() const { return _onboardingHandle; }

    // The cards in creation order, and in screen order.
    const std::vector<WorkshopUpgradeElement*>& techElements() const { return _techElements; }
    std::vector<WorkshopUpgradeElement*> cardsInScreenOrder() const;
    WorkshopUpgradeElement* selectedCard() const { return _lastClickedTechElement; }
    PowerupUpgradeCell* selectedCell() const { return _currentSelectedPowerupCell; }
    Engine::SceneObject* modelInstance() const;
    // The unlock routine's steps so far ("scroll N", "unlock N", "rebuild";
    // N the card's uiPriority), for reading what it did.
    const std::vector<std::string>& unlockSteps() const { return *_unlockSteps; }
    bool unlockRunning() const;

    static void InitializeType(Engine::Provider<Economy::IPlayerCurrencySnapshotAnalytics> snapshotAnalytics,
                               Engine::Provider<Economy::Wallet> wallet,
                               Engine::Provider<Economy::PurchaseHandler> purchaseHandler,
                               Engine::Provider<::Vellgate::Run::IGameController> gameController,
                               Engine::Provider<LiveOps::Progression::IPiggyBankService> piggyBank,
                               Engine::Provider<Hideout::Upgrades::UpgradeHandler> upgradeHandler,
                               Engine::Provider<Interactables::PowerupHandler> powerupHandler,
                               Engine::Provider<Hideout::Services::WorkshopDataService> workshopDataService,
                               Engine::Provider<LiveOps::Progression::IPlayersJourneyService> playersJourney,
                               Engine::Provider<Economy::IUnlockService> unlockService,
                               Engine::Provider<Analytics::IFeatureUnlockAnalytics> featureUnlockAnalytics = {});
    static void ResetTypeForTests();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<WorkshopScreen>& t);

protected:
    void OnLoaded() override;
    void OnShowing() override;
    void OnHiding() override;
    void GainedFocus() override;
    void LostFocus() override;
    void Hid() override;

private:
    struct Services;

    void OnFirstShowing();
    void ShowDetails(WorkshopUpgradeElement& element, PowerupUpgradeCell& cell, bool armLevelUp);
    void UpdateModel(const Presentation::TemplateTransformSetup& setup, bool allowDragRotation);
    void StartUnlockRoutine();
    int JourneyChapterOf(const std::string& unlockKey) const;
    Engine::Routine RearmLevelUp();
    // The upgrade onboarding's condition (see above).
    bool UpgradeOnboardingDue() const;
    void FinishOnboarding();
    // Both onboardings' first steps: input off, only the magnet's card
    // (clicked), the top content and the model hidden.
    std::vector<std::shared_ptr<Onboarding::AbstractSequence>> OnboardingOpening();
    std::string Text(const char* key) const;

    std::unique_ptr<Services> _services;
    std::vector<std::unique_ptr<PowerupUpgradeCell>> _cells;
    std::vector<WorkshopUpgradeElement*> _techElements;
    WorkshopUpgradeElement* _lastClickedElement = nullptr;
    WorkshopUpgradeElement* _lastClickedTechElement = nullptr;
    PowerupUpgradeCell* _currentSelectedPowerupCell = nullptr;
    const Presentation::TemplateTransformSetup* _lastRequestedModel = nullptr;
    Engine::Handle<Engine::SceneObject> _activeUpgradeInstance;
    bool _dragRotationEnabled = true;
    bool _dragging = false;
    Engine::Vector3 _dragStartRotation{0.0f};
    bool _wasSeenOnce = false;
    Engine::RoutineHandle _unlockRoutine;
    Engine::RoutineHandle _rearmRoutine;
    std::shared_ptr<Core::OnboardingHandle> _onboardingHandle;
    std::shared_ptr<std::vector<std::string>> _unlockSteps = std::make_shared<std::vector<std::string>>();
};

} // namespace Vellgate::UI::Menu::Workshop
