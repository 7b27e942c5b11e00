#pragma once
// What the crew page shows of one character at a time: the selection
// cards, the 3D model kept in step with the selected character and skin,
// the locked, onboarding and normal states, the level-up presentation
// (purchase, score-token celebration, level bounce, power count-up) and
// skin selection opened and closed. A plain object owned by the crew page,
// made in its loading step with the page's designer references.
//
// The level-up runs as a routine while the player may go on selecting
// cards: a card switch or a screen change during it cuts the power
// count-up short, and the routine still ends with the score-token sound.
// The level is bought once per tap: further taps while the purchase
// routine runs find the level-up element already spent.
//
// A character on an assignment shows the away state and the unavailable
// appearance, and selecting its card never makes it the runner.
//
// The skins feature is introduced by two onboardings, each queued at most
// once in the module's life and never once its key is completed: the token
// onboarding reveals the skins button, waits until skin selection is open
// and lets the player claim the onboarding's skin tokens; the purchase
// onboarding, started when that celebration closes (or when skin
// selection opens with no skin onboarding running), previews the
// onboarding skin (selecting its character first), waits until it is
// bought and unlocks the talents feature.
//
// The claim pays once: ClaimOnboardingCurrency pays only while the loot is
// not yet claimed, and marks the token key completed and saves together
// with the payout, so neither a double tap nor a kill before the end of
// the onboarding pays twice.
//
// Fails: a character's UI template without a CharacterUIAnimation raises
// InvalidCastError in RefreshCharacterInstance; an onboarding skin that no
// character has logs "No character has the onboarding skin <id>" at error
// level and queues no purchase onboarding.

#include "engine/base/Subscription.h"
#include "engine/routines/RoutineHandle.h"
#include "ui/core/tweens/TweenGroup.h"
#include "ui/presentation/AssigneeUIAppearanceState.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class CloneMap;
class Image;
class Label;
class Routine;
class SceneObject;
class Transform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Crew {
class CharacterData;
class CharacterSkinParameters;
class ICharacterDataService;
class ICharactersSkinService;
class ITalentService;
class IAssigneeStats;
} // namespace Vellgate::Crew
namespace Vellgate::Economy {
class IUnlock;
class IUnlockService;
class Loot;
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
namespace Vellgate::Localization {
class IStrings;
}
namespace Vellgate::Onboarding {
class OnboardingSaveKey;
}
namespace Vellgate::Persistence::Save {
class ISaveGame;
}
namespace Vellgate::Rendering {
class CharacterUIAnimation;
}
namespace Vellgate::Run {
class IMultiplierService;
}
namespace Vellgate::UI::Core {
class BaseLayout;
class IOnboardingSequence;
class IUISound;
class IUISystem;
class OnboardingHandle;
class Widget;
} // namespace Vellgate::UI::Core
namespace Vellgate::UI::Menu {
class IMainScreen;
class StatusBarManager;
class ToolTipTextWithParameters;
} // namespace Vellgate::UI::Menu

namespace Vellgate::UI::Presentation {

class AssigneeModelAppearance;
class AssigneeSelectionCardsPanel;
class AssigneeStarDisplay;
class CharacterElement;
class CharacterGuide;
class CharacterLockedOverlay;
class LevelUpElementAssignee;
class PowerElement;
class ScoreTokenCelebrationModule;
class SkinSelectionElement;
class SkinsButtonElement;
class TitleWithLevelElement;

class CharacterPresentationModule {
public:
    static constexpr float WaitBeforeCountUp = 1.0f;
    static constexpr const char* ClaimSource = "ClaimOutfitTokensOnboarding";

    // The crew page's designer references.
    struct Payload {
        AssigneeSelectionCardsPanel* selectionCardPanel = nullptr;
        Engine::SceneObject* onboardingStateContainer = nullptr;
        Engine::Label* standaloneNameLabel = nullptr;
        CharacterLockedOverlay* lockedOverlay = nullptr;
        Core::Widget* inputBlocker = nullptr;
        ScoreTokenCelebrationModule* scoreTokenCelebration = nullptr;
        std::string levelUpAudioDefinition;
        std::string scoreTokenAudioDefinition;
        Onboarding::OnboardingSaveKey* levelUpOnboardingKey = nullptr;
        Onboarding::OnboardingSaveKey* missionsOnboardingKey = nullptr;
        std::vector<Core::Tweens::TweenGroup> normalStateSlideInAnimations;
        std::vector<Core::Tweens::TweenGroup> skinSelectionSlideInAnimations;
        Engine::SceneObject* skinRotationWidget = nullptr;
        CharacterElement* characterElement = nullptr;
        LevelUpElementAssignee* levelUpElement = nullptr;
        TitleWithLevelElement* titleWithLevelElement = nullptr;
        Menu::ToolTipTextWithParameters* characterLevelTooltipText = nullptr;
        AssigneeStarDisplay* starDisplay = nullptr;
        PowerElement* powerElement = nullptr;
        SkinsButtonElement* skinsButtonElement = nullptr;
        SkinSelectionElement* skinSelectionElement = nullptr;
        Onboarding::OnboardingSaveKey* skinOnboardingTokensSaveKey = nullptr;
        Onboarding::OnboardingSaveKey* skinOnboardingPurchaseSaveKey = nullptr;
        Engine::SceneObject* onboardingArrowTemplate = nullptr;
        CharacterGuide* skinOnboardingCharacter = nullptr;
        Economy::Loot* skinOnboardingLootToClaim = nullptr;
        Engine::SceneObject* onboardingClaimButton = nullptr;
        Engine::Label* onboardingClaimButtonLabel = nullptr;
        Engine::Image* onboardingClaimButtonIcon = nullptr;
        Core::BaseLayout* onboardingClaimButtonLayout = nullptr;
        Crew::CharacterSkinParameters* onboardingSkinToBuy = nullptr;
        Engine::Image* onboardingCharacterSelectionFade = nullptr;
        // The talents feature, unlocked at the end of the purchase onboarding.
        Economy::IUnlock* talentsUnlock = nullptr;

        // The page's copy of its template points into the copy: every
        // scene reference mapped, the assets kept.
        void Remap(const Engine::CloneMap& map);
        // The references content sets (the loot to claim is not one).
        static void Reflect(Engine::TypeBuilder<Payload>& t);
    };

    struct Services {
        Crew::ICharacterDataService* characters = nullptr;
        Hideout::Assignments::AssignmentService* assignments = nullptr;
        Core::IUISystem* uiSystem = nullptr;
        const Localization::IStrings* strings = nullptr;
        ::Vellgate::Run::IMultiplierService* multiplier = nullptr;
        Crew::ICharactersSkinService* skins = nullptr;
        Economy::IUnlockService* unlocks = nullptr;
        Crew::ITalentService* talents = nullptr;
        Menu::StatusBarManager* statusBar = nullptr;
        Economy::Wallet* wallet = nullptr;
        Economy::PurchaseHandler* purchaseHandler = nullptr;
        LiveOps::Progression::IPiggyBankService* piggyBank = nullptr;
        // The main screen's navigation bar (none: nothing to show or hide).
        Menu::IMainScreen* mainScreen = nullptr;
        // Written right after a level is bought, so a kill keeps the level
        // with its price paid.
        Persistence::Save::ISaveGame* saveGame = nullptr;
        LiveOps::Progression::ISeasonPassService* seasonPass = nullptr;
    };

    // What the page answers.
    struct Host {
        // A level-up presentation started.
        std::function<void()> onCharacterLevelUp;
        // Put the 3D background in its centred (true) or normal place at once.
        std::function<void(bool)> setCharacterCentered;
        // The main screen's current page is the crew page.
        std::function<bool()> isPageCurrent;
    };

    CharacterPresentationModule(Payload payload, Services services, Host host);
    ~CharacterPresentationModule();
    CharacterPresentationModule(const CharacterPresentationModule&) = delete;
    CharacterPresentationModule& operator=(const CharacterPresentationModule&) = delete;

    Engine::Transform* lockedCharacterAnchor = nullptr;
    Engine::Transform* unlockedCharacterAnchor = nullptr;

    void SetActive(bool enabled);
    void FocusSelectedCharacter(bool skipAnimation);
    void RefreshCharacterInstance(const Crew::CharacterSkinParameters* forceSkin);
    // Destroys the shown model and forgets it (its anchors are about to go).
    void ReleaseCharacterInstance();
    void UpdateVisuals();
    void Seen();
    void ShowSkinSelection();
    void HideSkinSelection();
    void RunSkinTokenOnboarding();
    void RunSkinPurchaseOnboarding();
    void ClaimOnboardingCurrency();
    void Unload();

    // Bound to the level-up element.
    void TryLevelUpCharacter();

    bool isLevelingUp() const { return _isLevelingUp; }
    bool isShowingSkinSelection() const { return _shouldShowSkinSelection; }
    bool blockOnboardingInput() const { return _blockOnboardingInput; }
    bool isRunningOnboarding() const;
    const std::shared_ptr<Core::OnboardingHandle>& tokenOnboardingHandle() const { return _tokenOnboardingHandle; }
    const std::shared_ptr<Core::OnboardingHandle>& purchaseOnboardingHandle() const {
        return _purchaseOnboardingHandle;
    }
    bool onboardingLootClaimed() const { return _onboardingLootClaimed; }
    bool isSkinsUnlockPending() const { return _isSkinsUnlockPending; }
    bool shouldOnboard() const;
    Crew::CharacterData* selectedCharacterData() const { return _selectedCharacterData; }
    ::Vellgate::Rendering::CharacterUIAnimation* characterInstance() const { return _characterInstance; }
    Engine::Transform* characterInstanceTransform() const;
    AssigneeUIAppearanceState appearanceState() const { return _appearanceState; }
    const Payload& payload() const { return _payload; }

    // Sounds made from the payload's definitions (for tests).
    void SetSoundsForTests(std::unique_ptr<Core::IUISound> levelUp, std::unique_ptr<Core::IUISound> scoreToken);

private:
    void OnAssigneeSelected(Crew::IAssigneeStats& stats);
    void FillCardPanel();
    void PutSelectedCardOnTop();
    void ShowNormalState(bool showNormalState);
    void UpdateMissionPower();
    void UpdateSkinsButton();
    void SetAppearance(AssigneeUIAppearanceState state);
    void SetNavigationActive(bool active);
    void StopCountUp();
    void PlaySound(Core::IUISound* sound);
    std::shared_ptr<Core::IOnboardingSequence> BuildSkinTokenOnboarding();
    std::shared_ptr<Core::IOnboardingSequence> BuildSkinPurchaseOnboarding(Crew::CharacterData& character);
    std::string Text(const char* key) const;
    Engine::Routine StatIncreaseSequence(int tokensBefore, int tokensNeededBefore, bool gainedMultiplier);

    Payload _payload;
    Services _services;
    Host _host;
    Crew::CharacterData* _selectedCharacterData = nullptr;
    ::Vellgate::Rendering::CharacterUIAnimation* _characterInstance = nullptr;
    AssigneeModelAppearance* _characterModelAppearance = nullptr;
    AssigneeUIAppearanceState _appearanceState = AssigneeUIAppearanceState::Normal;
    std::unique_ptr<Core::IUISound> _levelUpAudioInstance;
    std::unique_ptr<Core::IUISound> _scoreTokenAudioInstance;
    bool _isLevelingUp = false;
    bool _hasSwitchedCharacterDuringLevelUp = false;
    bool _shouldShowSkinSelection = false;
    bool _isSkinsUnlockPending = false;
    bool _blockOnboardingInput = false;
    bool _isSubscribedToCelebrationDismissed = false;
    bool _onboardingLootClaimed = false;
    Engine::SceneObject* _onboardingArrow = nullptr;
    // Expires with the module: the outfit onboardings' steps check it.
    std::shared_ptr<const bool> _lifetime = std::make_shared<const bool>(true);
    std::shared_ptr<Core::IOnboardingSequence> _tokenOnboardingSequence;
    std::shared_ptr<Core::OnboardingHandle> _tokenOnboardingHandle;
    std::shared_ptr<Core::IOnboardingSequence> _purchaseOnboardingSequence;
    std::shared_ptr<Core::OnboardingHandle> _purchaseOnboardingHandle;
    Engine::RoutineHandle _levelUpRoutine;
    Engine::Subscription _screenChanged;
    Engine::Subscription _assigneeSelected;
    Engine::Subscription _skinsUnlocked;
    Engine::Subscription _celebrationDismissed;
};

} // namespace Vellgate::UI::Presentation
