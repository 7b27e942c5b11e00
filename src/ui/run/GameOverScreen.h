#pragma once
// The screen after a finished run (the screen registry's gameOver): what
// the run earned and paid; Show(payload) shows it. It shows the run's
// score, distance and coins (designer references _scoreLabel,
// _distanceLabel, _coinLabel; "Score" before the score, the distance
// through the loaded meter format, the coins with thousands separators in
// the normal coin colour, or the modified one when a bonus added some),
// the header at _energyHeaderYPos while energy is on (the status bar in
// PopupWithEnergy), else at _normalHeaderYPos (no status bar), and its
// actions:
// - Go (_goButton, RestartClicked): the next run, spending energy, with
//   the Skip intro once the saved run count passes
//   _numberOfRunsBeforeQuickStartActivate; without energy the buy-energy
//   popup opens and the screen stays.
//   It glows once the reveal has ended when the saved run count is exactly
//   1 (the player's first run), never while showing or after hiding.
// - The main menu (_mainMenuButton, GoToMainScreenClicked; the back key
//   while its root is shown): the main screen. Its badge
//   (_mainMenuBreadcrumb) is hidden while the screen shows and shown once
//   the reveal has ended.
// - Doubling the coins (_doubleCoinsButton, DoubleCoinPressed): after a
//   watched video "GameOverScreen_DoubleCoin" pays the run's coins once
//   more (saved at once), hides the button and counts the coin label up
//   from the run's coins to twice as many, the status bar following in
//   manual mode. Once per showing: a second press, a repeated or late video
//   answer, or one for an earlier request pays nothing. Leaving the screen
//   during the count-up finishes it (the bar back in normal mode).
// Count-up duration: _countUpMinDuration to _countUpMaxDuration, by where
// the added amount lies between _countUpMinCoinAmount and
// _countUpMaxCoinAmount, after _coinCountStartDelay.
//
// Analytics: Go (once the run starts) and the main menu button log
// "GoButton" / "MainMenuButton" with the kind the main-menu badge shows
// and the collected vault's type; doubling logs the double-coins event
// with true, a hide without doubling with false, each with the run's
// coins.
//
// The energy, the run, ads, the wallet and the analytics come through
// IGameOverScreenHost (InitializeType).

#include "engine/base/AnimationCurve.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Subscription.h"
#include "engine/reflect/Provider.h"
#include "engine/routines/RoutineHandle.h"
#include "hideout/upgrades/VaultType.h"
#include "level/generation/LevelWorld.h"
#include "level/generation/LevelZone.h"
#include "liveops/progression/PlayersJourneyLoot.h"
#include "ui/core/ScreenOf.h"
#include "ui/menu/StatusBarMode.h"
#include "ui/presentation/TransformSetup.h"
#include "ui/run/CollectedItemEntryInfo.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Engine {
class Button;
class CloneMap;
class Image;
class Label;
class RectTransform;
class Routine;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Crew {
class CharacterData;
}
namespace Vellgate::UI::Presentation {
class RenderedImage;
}
namespace Vellgate::UI::Core {
class BaseLayout;
class ColorAsset;
class UISlider;
namespace Tweens {
class UIBounceAndFlashTween;
}
} // namespace Vellgate::UI::Core

namespace Vellgate::UI::Menu {
class Breadcrumb;
class EnergyPlayButtonController;
} // namespace Vellgate::UI::Menu

namespace Vellgate::UI::Run {

class IGameOverScreenHost;
class PlayersJourneyRegularCelebration;
class SeasonPassDisplay;

// What a finished run earned, filled by the end-of-run sequence.
struct GameOverScreenPayload {
    int coinsEarned = 0;
    int bonusCoins = 0;
    bool didGetVault = false;
    bool isTutorialVault = false;
    int tokensEarned = 0;
    int hammersEarned = 0;
    std::uint64_t playersJourneyProgressBefore = 0;
    std::vector<LiveOps::Progression::PlayersJourneyLoot> playersJourneyLoot;
    const Crew::CharacterData* associatedCharacter = nullptr;
    Hideout::Upgrades::VaultType pickedUpVaultType{};
    int score = 0;
    int runLength = 0;
    std::vector<std::string> powerupsPickedUp;
    Engine::OrderedMap<Vellgate::Level::LevelWorld, std::set<Vellgate::Level::LevelZone>> visitedAreas;
    int baseXp = 0;
    int multiplierXp = 0;
    bool firstToken = false;
    bool isTutorialRun = false;

    bool hasTokens() const { return tokensEarned > 0; }
};

class GameOverScreen : public Core::ScreenOf<GameOverScreenPayload> {
public:
    using Payload = GameOverScreenPayload;

    static constexpr const char* MainMenuButtonName = "MainMenuButton";
    static constexpr const char* GoButtonName = "GoButton";
    static constexpr const char* DoubleCoinSource = "GameOverScreen_DoubleCoin";

    GameOverScreen() = default;
    // A copy (an instantiated template) takes the designer data only.
    GameOverScreen(const GameOverScreen& other);

    Engine::Label* _scoreLabel = nullptr;
    Engine::Label* _distanceLabel = nullptr;
    Engine::Label* _coinLabel = nullptr;
    Engine::RectTransform* _headerTransform = nullptr;
    Core::ColorAsset* _normalCoinColor = nullptr;
    Core::ColorAsset* _modifiedCoinColor = nullptr;
    Core::ColorAsset* _doubleCoinColor = nullptr;
    Engine::Button* _doubleCoinsButton = nullptr;
    float _coinCountStartDelay = 0.2f;
    float _countUpMinDuration = 0.2f;
    float _countUpMaxDuration = 0.4f;
    int _countUpMinCoinAmount = 100;
    float _countUpMaxCoinAmount = 1000.0f;
    Engine::SceneObject* _mainButtonRoot = nullptr;
    float _normalHeaderYPos = -45.0f;
    float _energyHeaderYPos = -75.0f;
    Engine::Button* _goButton = nullptr;
    int _numberOfRunsBeforeQuickStartActivate = 10;
    Engine::Button* _mainMenuButton = nullptr;
    // The main-menu button's badge: hidden while the screen shows, shown
    // once the reveal has ended; the kind it shows goes with each logged
    // button press.
    Menu::Breadcrumb* _mainMenuBreadcrumb = nullptr;
    // The Go button's glow: lit at the end of the reveal after the
    // player's first run only, out while showing and hiding.
    Menu::EnergyPlayButtonController* _energyPlayButtonController = nullptr;
    // The score block and the players' journey bar above it.
    Engine::RectTransform* _scoreTransform = nullptr;
    // The runner: the character that ran, its UI model placed by
    // _transformSetup, added once the screen has shown (free idles allowed,
    // a small celebration) and cleared when it hides.
    Presentation::RenderedImage* _characterRender = nullptr;
    Presentation::TransformSetup _transformSetup;
    PlayersJourneyRegularCelebration* _playersJourneyRegularCelebration = nullptr;
    Engine::SceneObject* _playersJourneySliderRoot = nullptr;
    Core::UISlider* _playersJourneySlider = nullptr;
    Engine::SceneObject* _playersJourneySliderStoryIcon = nullptr;
    Engine::Image* _playersJourneyRewardImage = nullptr;
    Engine::Image* _playersJourneySpecialRewardImage = nullptr;
    Engine::RectTransform* _playersJourneyRewardIconRoot = nullptr;
    Core::Tweens::UIBounceAndFlashTween* _rewardBounceAndFlashTween = nullptr;
    float _scoreYPositionWithStory = 10.0f;
    float _scoreYPositionWithoutStory = -6.0f;
    float _playersJourneySliderAnimationTime = 1.0f;
    float _playersJourneyDelayBetweenSliderAndCelebration = 0.5f;
    float _playersJourneySliderFudgeStart = 0.1f;
    float _playersJourneySliderFudgeEnd = 0.1f;
    Engine::AnimationCurve _playersJourneySliderAnimationCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    // The collected items: the coin row, then the rows of tokens, hammers,
    // the vault and season XP, in _collectedItemsLayout.
    Engine::SceneObject* _coinContainer = nullptr;
    CollectedItemEntryInfo _tokenEntry;
    CollectedItemEntryInfo _hammersEntry;
    CollectedItemEntryInfo _vaultEntry;
    CollectedItemEntryInfo _xpEntry;
    Core::ColorAsset* _normalXpColor = nullptr;
    Core::ColorAsset* _modifiedXpColor = nullptr;
    Core::BaseLayout* _collectedItemsLayout = nullptr;
    SeasonPassDisplay* _seasonPassDisplay = nullptr;

    virtual void Show(Payload payload);

    void RestartClicked();
    void GoToMainScreenClicked();
    void DoubleCoinPressed();

    // PopupWithEnergy while energy is enabled, else None.
    Menu::StatusBarMode statusBarMode() const;
    // The seconds a count-up adding amount coins lasts (after its delay).
    float CountUpDuration(int amount) const;
    bool hasDoubledCoins() const { return _hasDoubledCoins; }
    // True from the start of the reveal to its end.
    bool isAnimating() const { return _isAnimating; }
    // Rows revealed so far in this showing.
    int layoutsDisplayed() const { return _layoutsDisplayed; }
    // The journey bar's value for a progress p in [0, 1]: nothing shows 0,
    // any progress at least fudgeStart, a reached reward 1.
    static float JourneyBarValue(float progress, float fudgeStart, float fudgeEnd);
    bool countingUp() const { return _coinCountRoutine.IsRunning(); }

    // The payload of the latest showing; none before the first.
    const Payload* lastPayload() const { return _timesShown > 0 ? &payload() : nullptr; }
    int timesShown() const { return _timesShown; }

    static void InitializeType(Engine::Provider<IGameOverScreenHost> host);
    static void ResetTypeForTests();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<GameOverScreen>& t);

protected:
    void BackButtonPressed() override;
    void GainedFocus() override;
    void Showing() override;
    void Showed() override;
    void Hiding() override;
    void Loaded() override;

private:
    // The type of the vault collected in the shown run, if any.
    std::optional<std::string> collectedVaultType() const;
    // The kind the main-menu badge shows ("" for none).
    std::string mainMenuBreadcrumbKind() const;
    void LogButtonPressed(std::string_view button);
    void EvaluateGoButtonGlow();
    void ShowMainScreen();
    void ApplyStatusBarMode();
    bool seasonPassShown() const;
    bool xpShown() const;
    void RenderCharacter();
    void ResetReveal();
    Engine::Routine Reveal();
    void RevealRow(Engine::SceneObject* row);
    Engine::Routine SlideRow(Engine::RectTransform* row, float x);
    void SetScoreText(std::int64_t score);
    void SetScoreY(float y);
    // The journey's progress towards reward at a journey score, in [0, 1].
    float JourneyProgress(const LiveOps::Progression::PlayersJourneyLoot& reward, std::uint64_t score) const;
    void ShowJourneyReward(const LiveOps::Progression::PlayersJourneyLoot& reward);
    void InitJourneyBar();
    Engine::Routine AnimateJourneySlider(float from, float to, std::int64_t startingScore, std::int64_t increase);
    Engine::Routine AnimateJourney();
    Engine::Routine WaitForFocus();
    Engine::Routine CoinCountUp(int from, int to);
    void FinishCoinCountUp();
    void SetCoinLabel(int amount);

    int _timesShown = 0;
    bool _hasDoubledCoins = false;
    // The video request whose answer is awaited (0: none).
    unsigned _adRequest = 0;
    unsigned _adRequests = 0;
    Engine::RoutineHandle _coinCountRoutine;
    Engine::RoutineHandle _revealRoutine;
    bool _isAnimating = false;
    int _layoutsDisplayed = 0;
    int _countTarget = 0;
    bool _manualStatusBar = false;
    Engine::Subscription _goClicked;
    Engine::Subscription _mainMenuClicked;
    Engine::Subscription _doubleCoinsClicked;
};

} // namespace Vellgate::UI::Run
