#pragma once
// The crew page of the main screen: the crew as selection cards over a
// rendered 3D background with the chosen character's model, level, stars,
// mission power and level-up button. The character presentation (cards,
// model, level-up flow, skin selection) is the CharacterPresentationModule
// the page makes when it loads; the page owns the background scene (built
// each time the page is enabled, dropped when it is disabled), the model's
// centring, the one-time level-up onboarding, the reveal of newly unlocked
// characters, the crew button's badges and the runner-change analytics.
//
// Level-up onboarding: while its key is not completed and a character can
// level up, enabling the page selects the first such character (when the
// runner cannot) and hides the level-up button; the first focus queues the
// guided sequence once per page object; the first level bought completes
// the key (OnCharacterLeveledUp).
//
// Reveal: on focus, every Pending character's card shrinks under the
// unlock effect and, at the effect's apex, the character is marked
// celebrated and its card pops back in the Normal look. Losing focus stops
// it; a character whose apex was not reached stays Pending.
//
// Skins: the skins button opens skin selection (centring the model), the
// close button shuts it; the onboarding claim button (a
// SkinOnboardingClaimButton) claims the skin onboarding's tokens
// (_skinOnboardingLootToClaim).
//
// Losing focus after the runner changed logs LogCharacterChanged once
// with the two display names.
//
// Fails: centring without a background scene logs "CrewPage Background
// instance is null, cannot center character" and does nothing.

#include "economy/Loot.h"
#include "engine/base/Math.h"
#include "engine/base/Subscription.h"
#include "engine/reflect/Provider.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Handle.h"
#include "ui/menu/Page.h"
#include "ui/presentation/TransformSetup.h"
#include "ui/presentation/assignees/CharacterPresentationModule.h"

#include <memory>

namespace Engine {
class Button;
class Canvas;
class CloneMap;
class RectTransform;
class Routine;
class Transform;
class Tween;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Crew {
class CharacterData;
class ICharacterDataService;
class ICharactersSkinService;
class ICrewAnalytics;
class ITalentService;
} // namespace Vellgate::Crew
namespace Vellgate::Debug {
class ISettingsServices;
}
namespace Vellgate::Economy {
class IUnlockService;
class PurchaseHandler;
class Wallet;
} // namespace Vellgate::Economy
namespace Vellgate::Hideout::Assignments {
class AssignmentService;
}
namespace Vellgate::LiveOps::Progression {
class IPiggyBankService;
class ISeasonPassService;
} // namespace Vellgate::LiveOps::Progression
namespace Vellgate::Onboarding {
class OnboardingSaveKey;
class OnboardingSequence;
} // namespace Vellgate::Onboarding
namespace Vellgate::Persistence::Save {
class ISaveGame;
}
namespace Vellgate::Run {
class IMultiplierService;
}
namespace Vellgate::UI::Core {
class OnboardingHandle;
}
namespace Vellgate::UI::Presentation {
class RenderedImage;
class UnlockEffect;
} // namespace Vellgate::UI::Presentation
namespace Vellgate::UI::Menu::Breadcrumbs {
class PurchasableOutfitBreadcrumb;
}

namespace Vellgate::UI::Menu {

class CrewPageBackground;
class MainMenuScreenData;

class CrewPage : public Page {
public:
    static constexpr const char* BackgroundMissingError =
        "CrewPage Background instance is null, cannot center character";
    static constexpr float RevealDelay = 0.2f;
    static constexpr float RevealOvershoot = 3.5f;

    CrewPage() = default;
    // A copy (an instantiated template) takes the designer data only.
    CrewPage(const CrewPage& other);
    ~CrewPage() override;

    Engine::Canvas* _rootCanvas = nullptr;
    Presentation::CharacterPresentationModule::Payload _presentationModulePayload;
    Presentation::RenderedImage* _backgroundRender = nullptr;
    CrewPageBackground* _backgroundTemplate = nullptr;
    Presentation::TransformSetup _backgroundTransformSetup;
    Engine::Vector3 _centeredCharacterBackgroundPosition{0.0f};
    float _centeringDuration = 0.3f;
    Presentation::UnlockEffect* _unlockEffect = nullptr;
    Engine::RectTransform* _levelUpHighlightObject = nullptr;
    Engine::RectTransform* _levelUpButton = nullptr;
    Onboarding::OnboardingSaveKey* _levelUpOnboarding = nullptr;
    MainMenuScreenData* _crewScreenData = nullptr;
    Breadcrumbs::PurchasableOutfitBreadcrumb* _purchasableOutfitBreadcrumb = nullptr;
    // The outfit tokens the skin onboarding gives to claim.
    Economy::Loot _skinOnboardingLootToClaim;
    Engine::Button* _skinSelectionCloseButton = nullptr;

    // The composition root's providers, in this order (the save game last:
    // a bought level is written at once).
    static void InitializeType(
        Engine::Provider<Crew::ICharacterDataService> characterDataService,
        Engine::Provider<Debug::ISettingsServices> qualityService,
        Engine::Provider<Hideout::Assignments::AssignmentService> assignmentService,
        Engine::Provider<Core::IUISystem> uiSystem, Engine::Provider<Localization::IStrings> strings,
        Engine::Provider<::Vellgate::Run::IMultiplierService> multiplierService,
        Engine::Provider<Economy::Wallet> wallet, Engine::Provider<Economy::PurchaseHandler> purchaseHandler,
        Engine::Provider<Crew::ICrewAnalytics> crewAnalytics,
        Engine::Provider<LiveOps::Progression::IPiggyBankService> piggyBankService,
        Engine::Provider<Crew::ICharactersSkinService> charactersSkinService,
        Engine::Provider<Economy::IUnlockService> unlockService, Engine::Provider<Crew::ITalentService> talentService,
        Engine::Provider<StatusBarManager> statusBarManager, Engine::Provider<Persistence::Save::ISaveGame> saveGame,
        Engine::Provider<LiveOps::Progression::ISeasonPassService> seasonPassService);
    static void ResetTypeForTests();

    // Bound to the page's controls.
    void ShowSkinSelection();
    void HideSkinSelection();
    void OnboardingClaimSkinCurrencyLoot();

    // Given to the presentation module.
    void OnCharacterLeveledUp();
    void SetCharacterCentered(bool centered);
    void SetCharacterCentered(bool centered, float duration);

    Presentation::CharacterPresentationModule* presentationModule() const { return _presentationModule.get(); }
    CrewPageBackground* backgroundInstance() const { return _backgroundInstance; }
    const std::shared_ptr<Core::OnboardingHandle>& onboardingHandle() const { return _onboardingHandle; }
    const std::shared_ptr<Onboarding::OnboardingSequence>& levelUpOnboardingSequence() const {
        return _levelUpOnboardingSequence;
    }
    bool isRevealing() const { return _animateNewCharactersRoutine.IsRunning(); }
    bool CanRunLevelUpOnboarding() const;

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<CrewPage>& t);

protected:
    void Loaded() override;
    void Unloaded() override;
    void Enabled() override;
    void Disabled() override;
    void GainedFocus() override;
    void LostFocus() override;

private:
    void RunLevelUpOnboarding();
    std::shared_ptr<Onboarding::OnboardingSequence> BuildLevelUpOnboarding();
    void BuildBackground();
    void StopReveal();
    Engine::Routine AnimateNewCharacters();
    Engine::Routine UpdateVisualsNextFrame();
    Engine::Transform* BackgroundTransform() const;

    std::shared_ptr<Engine::Tween> _characterCenteringTween;
    CrewPageBackground* _backgroundInstance = nullptr;
    std::shared_ptr<Crew::ICharacterDataService> _characterDataService;
    std::shared_ptr<Crew::ICharactersSkinService> _charactersSkinService;
    std::unique_ptr<Presentation::CharacterPresentationModule> _presentationModule;
    Crew::CharacterData* _characterSelectedWhenPageWasFocused = nullptr;
    std::shared_ptr<Onboarding::OnboardingSequence> _levelUpOnboardingSequence;
    std::shared_ptr<Core::OnboardingHandle> _onboardingHandle;
    Engine::RoutineHandle _animateNewCharactersRoutine;
    std::shared_ptr<Engine::Tween> _revealTween;
    Engine::Handle<Engine::Transform> _revealCard;
    Engine::RoutineHandle _updateVisualsRoutine;
    Engine::Subscription _skinsButtonTapped;
    Engine::Subscription _skinSelectionClosed;
};

} // namespace Vellgate::UI::Menu
