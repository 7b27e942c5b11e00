#pragma once
// The screen that ends every challenge run (the screen registry's
// challengeGameOver), shown by the challenge end-of-run sequence with the
// run's result. It tells whether the run crashed, completed or set a new
// best (header, score panel, the character's pose), shows the next goal and
// the season-pass XP, counts down the event's active period, shows the
// attempts left and offers the play button (another attempt) and the
// main-menu button (also the back key, while that button shows).
//
// Per showing: Showing sets everything with the panels off screen and the
// black cover on; Showed fades the cover, starts the attempt-reset routine
// on the screen and the reveal on the global runner (the panels slide in,
// the XP counts up, the review prompt is asked for). The reveal outlives the
// screen's hiding but stops touching it once the screen is gone. An event
// without an active period shows the expired state at once; a period that
// ends while the screen is up switches to it then. Energy gained (never
// other currencies) and attempts regained refresh the play button. Every
// subscription made at Showing is removed at Hid.
//
// Events: mainMenuPressed() when the player goes back to the menu, after
// the normal run has been rebuilt; the event hub's popup (the registry's
// eventHubPopup) then opens over the menu.

#include "engine/base/Event.h"
#include "engine/base/Subscription.h"
#include "engine/reflect/Provider.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "ui/core/ScreenOf.h"
#include "ui/presentation/TransformSetup.h"
#include "ui/run/ChallengeGameOverPayload.h"
#include "ui/run/IChallengeGameOverScreen.h"
#include "ui/run/challenges/ChallengeCompletionState.h"
#include "ui/run/challenges/GameOverScreenInternal.h"

#include <memory>
#include <string>

namespace Engine {
class Button;
class CanvasGroup;
class CloneMap;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::Economy {
class CurrencyParameters;
class Wallet;
} // namespace Vellgate::Economy
namespace Vellgate::LiveOps::Progression {
class ISeasonPassService;
}
namespace Vellgate::Online {
class IDateTimeProvider;
class IReviewAppService;
} // namespace Vellgate::Online
namespace Vellgate::Run {
class IGameController;
class NormalRunMode;
} // namespace Vellgate::Run
namespace Vellgate::UI::Core {
class Countdown;
class GlowEffect;
class IUISound;
} // namespace Vellgate::UI::Core
namespace Vellgate::UI::Menu {
enum class StatusBarMode;
}
namespace Vellgate::UI::Menu::Challenges {
class ChallengeAttemptsUIHandler;
class ChallengeEventPlayButton;
} // namespace Vellgate::UI::Menu::Challenges
namespace Vellgate::UI::Presentation {
class RenderedImage;
}
namespace Vellgate::UI::Run {
class SeasonPassDisplay;
}

namespace Vellgate::UI::Run::Challenges {

class ChallengeHeader;
class ChallengeScoreInformation;
class ChallengeScoreInformationContainer;

class ChallengeGameOverScreen : public Core::ScreenOf<ChallengeGameOverPayload>, public IChallengeGameOverScreen {
public:
    ChallengeGameOverScreen();
    // A copy (an instantiated template) takes the designer data only.
    ChallengeGameOverScreen(const ChallengeGameOverScreen& other);
    ~ChallengeGameOverScreen() override;

    // Designer data.
    Engine::CanvasGroup* _fadeFromBlackOverlayGroup = nullptr;
    ChallengeHeader* _challengeHeader = nullptr;
    ChallengeScoreInformationContainer* _scoreInfoContainer = nullptr;
    SeasonPassDisplay* _seasonPassDisplay = nullptr;
    Core::Countdown* _activeCountdown = nullptr;
    Presentation::RenderedImage* _characterRenderer = nullptr;
    Presentation::TransformSetup _characterTransformSetup;
    Presentation::TransformSetup _crashedCharacterTransformSetup;
    Engine::SceneObject* _mainMenuButtonRoot = nullptr;
    Engine::Button* _mainMenuButton = nullptr;
    Core::GlowEffect* _mainMenuGlowEffect = nullptr;
    Menu::Challenges::ChallengeEventPlayButton* _playButton = nullptr;
    Engine::SceneObject* _playButtonOverlay = nullptr;
    Menu::Challenges::ChallengeAttemptsUIHandler* _attemptsUI = nullptr;
    Engine::SceneObject* _expiredLabel = nullptr;
    std::string _startAudioDefinition;

    void Show(ChallengeGameOverPayload payload) override;
    void GoToEventHubClicked();
    void SetChallengeHeader(ChallengeCompletionState state);
    void SetExpired(bool expired);
    void UpdateAttemptsLabel();
    void UpdatePlayButton();
    // The run's character posed by how the run ended; a state outside the
    // enumeration is an ArgumentOutOfRangeError for "completed".
    void SetupCharacterRenderer(const Crew::CharacterData* character, ChallengeCompletionState state);

    // How a result reads on this screen.
    static ChallengeCompletionState StateOf(const ChallengeGameOverPayload& payload);
    static GameOverScreenInternal::ChallengeGameMode ModeOf(const LiveOps::Events::IChallengeEvent* challengeEvent);

    // The payload of the latest show; none before the first.
    const ChallengeGameOverPayload* lastPayload() const { return _timesShown > 0 ? &payload() : nullptr; }
    int timesShown() const { return _timesShown; }
    bool expired() const { return _expired; }
    ChallengeCompletionState completionState() const { return _state; }
    // Play-button refreshes since the screen was made (energy, attempts).
    int playButtonUpdates() const { return _playButtonUpdates; }
    bool attemptResetPending() const { return static_cast<bool>(_attemptResetRoutine); }
    Menu::StatusBarMode statusBarMode() const;
    Engine::EventView<> mainMenuPressed() { return _mainMenuPressed.view(); }

    static void InitializeType(Engine::Provider<LiveOps::Progression::ISeasonPassService> seasonPassService,
                               Engine::Provider<::Vellgate::Run::IGameController> gameController,
                               Engine::Provider<Online::IDateTimeProvider> dateTimeProvider,
                               Engine::Provider<::Vellgate::Run::NormalRunMode> normalRunMode,
                               Engine::Provider<Economy::Wallet> wallet,
                               Engine::Provider<Online::IReviewAppService> reviewApp);
    static void ResetTypeForTests();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<ChallengeGameOverScreen>& t);

protected:
    void Loaded() override;
    void Showing() override;
    void Showed() override;
    void Hiding() override;
    void Hid() override;
    void GainedFocus() override;
    void BackButtonPressed() override;
    void OnDestroy() override;

private:
    void CheckEnergyAndUpdateButtons(Economy::CurrencyParameters& currency);
    void OnEventTimeFinish() { SetExpired(true); }
    std::shared_ptr<LiveOps::Events::IChallengeEvent> challengeEvent() const;
    Engine::Routine Reveal(std::weak_ptr<bool> alive);
    Engine::Routine FadeCover(std::weak_ptr<bool> alive);
    Engine::Routine AttemptReset();

    int _timesShown = 0;
    bool _expired = false;
    int _playButtonUpdates = 0;
    ChallengeCompletionState _state = ChallengeCompletionState::Crashed;
    std::shared_ptr<bool> _alive;
    std::unique_ptr<ChallengeScoreInformation> _scoreInformation;
    std::unique_ptr<Core::IUISound> _startAudioInstance;
    Engine::RoutineHandle _attemptResetRoutine;
    std::shared_ptr<LiveOps::Progression::ISeasonPassService> _seasonPassService;
    std::shared_ptr<::Vellgate::Run::IGameController> _gameController;
    std::shared_ptr<Online::IDateTimeProvider> _dateTimeProvider;
    std::shared_ptr<::Vellgate::Run::NormalRunMode> _normalRunMode;
    std::shared_ptr<Economy::Wallet> _wallet;
    std::shared_ptr<Online::IReviewAppService> _reviewAppService;
    Engine::Event<> _mainMenuPressed;
    Engine::Subscription _mainMenuClicked;
    Engine::Subscription _attemptsRegained;
    Engine::Subscription _currencyGained;
    Engine::Subscription _countdownFinished;
};

} // namespace Vellgate::UI::Run::Challenges
