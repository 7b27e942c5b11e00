#pragma once
// The HUD of a hack-ball run (the screen registry's hackBallIngameScreen,
// the mode's in-run screen and its throw seam): the run's points, the
// balls carried (icon i shows while i < the balls held), the goal panel
// with the event's point goals, the mini map and the tap-to-throw timing
// game. Pause button, notifications and the back key are the base's; the
// back key does nothing while the timing game runs and for 0.2 s after.
// Losing focus does not pause a hack-ball run.
//
// The timing game (StartQuickTimeEvent, a routine the mode waits for) runs
// on unscaled time: the prompt ("HackBallTapToThrow") and the panel fade
// in, then the arrow sweeps between -_arrowXLimit and +_arrowXLimit with
// the throw's sweep time, easing and loops. A tap is a new touch (more
// touches than the frame before) or the primary button pressed this frame;
// a finger held down taps once. A tap, also during the fade-in, ends the
// game with the arrow where it is; without one the sweeps run out and
// GetArrowAbsoluteXPosition answers _arrowXLimit. A hit flies the points
// marker onto the score, which (with the goal panel) catches up when it
// lands. On a fatal hit the panel hides and the score counts down to "0"
// in one second; at the end of the track the panel celebrates.
//
// Init (the mode's, each prepared run) takes the event and the mode;
// showing without it throws InvalidOperationError("Init must be called
// before showing screen"). Every subscription made for a showing is
// removed when it hides. The game controller and the camera shaker come
// from the class's providers.

#include "engine/base/Subscription.h"
#include "engine/reflect/Provider.h"
#include "engine/routines/Routine.h"
#include "run/HackBallScreenShakeParams.h"
#include "run/IHackBallIngameScreen.h"
#include "ui/run/IngameScreenBase.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class CanvasGroup;
class Label;
class ParticleSystem;
class RectTransform;
class Sequence;
class Tween;
} // namespace Engine

namespace Vellgate::Run {
class IGameController;
namespace Camera {
class ICameraShaker;
}
} // namespace Vellgate::Run

namespace Vellgate::UI::Core {
class BaseLayout;
class ButtonEffect;
class MovingIcon;
class SetGraphicColor;
} // namespace Vellgate::UI::Core

namespace Vellgate::UI::Run::Challenges {

class InGameCountChallengeGoalPanel;
class MiniMapElement;

class HackBallIngameScreen final : public IngameScreenBase, public Vellgate::Run::IHackBallIngameScreen {
public:
    static constexpr const char* InitMissingMessage = "Init must be called before showing screen";
    static constexpr const char* TapToThrowKey = "HackBallTapToThrow";
    static constexpr float PauseBlockAfterGame = 0.2f;
    using CameraShakerProvider = std::function<Vellgate::Run::Camera::ICameraShaker*()>;

    Engine::Label* _scoreLabel = nullptr;
    Engine::RectTransform* _scoreIcon = nullptr;
    Engine::ParticleSystem* _scoreImpactParticleSystem = nullptr;
    Core::BaseLayout* _scoreLayout = nullptr;
    InGameCountChallengeGoalPanel* _inGameChallengeGoalPanel = nullptr;
    Core::ButtonEffect* _pauseButtonEffect = nullptr;
    MiniMapElement* _miniMapElement = nullptr;
    Engine::RectTransform* _arrowRoot = nullptr;
    float _arrowXLimit = 200.0f;
    Engine::CanvasGroup* _quickTimeEventCanvasGroup = nullptr;
    float _fadeInDuration = 0.2f;
    float _fadeOutDuration = 0.2f;
    Vellgate::Run::HackBallScreenShakeParams _screenShakeParams;
    float _throwShakeMultiplier = 0.2f;
    Engine::Label* _feedbackLabel = nullptr;
    float _feedbackSequenceLingerDuration = 0.6f;
    Core::BaseLayout* _hackBallLayout = nullptr;
    std::vector<Engine::SceneObject*> _hackBalls;
    Engine::Label* _additionalScoreLabel = nullptr;
    Core::SetGraphicColor* _additionalScoreColorSetter = nullptr;
    Engine::RectTransform* _additionalScoreIcon = nullptr;
    Core::BaseLayout* _additionalScoreLayout = nullptr;
    Core::MovingIcon* _additionalScoreMovingIcon = nullptr;
    float _movingIconSpeed = 900.0f;
    Engine::CanvasGroup* _additionalScoreContainerCanvasGroup = nullptr;

    HackBallIngameScreen() = default;
    HackBallIngameScreen(const HackBallIngameScreen& other);
    ~HackBallIngameScreen() override;

    static void InitializeType(Engine::Provider<Vellgate::Run::IGameController> gameControllerProvider,
                               CameraShakerProvider cameraMachineProvider);
    static void ResetForTests();

    void Init(LiveOps::Events::ICountChallengeEvent& challengeEvent,
              Vellgate::Run::HackBallGameMode& gameMode) override;
    Engine::Routine StartQuickTimeEvent(const Interactables::ThrowHackBallData& data) override;
    float GetArrowAbsoluteXPosition() const override;
    void PlayFeedbackSequence(const Localization::StringIDKey& text) override;
    void OnHackBallHit(int scoreGained, float shake, const Core::ColorAsset* scoreColor) override;

    bool quickTimeEventAcceptingInput() const { return _quickTimeEventAcceptingInput; }
    bool canPause() const { return _canPause; }
    bool tapped() const { return _tapped; }
    bool canContinue() const { return _canContinue; }
    int shakes() const { return _shakes; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<HackBallIngameScreen>& t);

protected:
    void Loaded() override;
    void Showing() override;
    void Hiding() override;
    void BackButtonPressed() override;
    void Update() override;

private:
    void UpdateScore();
    void UpdateHackBalls();
    void ShowScore(int score);
    void OnQuickTimeEventClicked();
    void Shake(float multiplier);
    void OnAdditionalScoreGained(int scoreGained, const Core::ColorAsset* scoreColor);
    void OnCharacterDeath();
    void OnRunCompleted();
    void SetPauseInteractable(bool interactable);
    void SetArrowX(float x);
    float ArrowX() const;
    int Score() const;

    std::shared_ptr<Vellgate::Run::IGameController> _gameController;
    CameraShakerProvider _cameraMachine;
    LiveOps::Events::ICountChallengeEvent* _challengeEvent = nullptr;
    Vellgate::Run::HackBallGameMode* _gameMode = nullptr;
    bool _quickTimeEventAcceptingInput = false;
    bool _canPause = true;
    bool _tapped = false;
    bool _canContinue = false;
    int _prevTouchCount = 0;
    int _shakes = 0;
    float _tapX = 0.0f;
    std::string _tapToThrowString;
    std::shared_ptr<Engine::Tween> _arrowTween;
    std::shared_ptr<Engine::Tween> _scoreCountDown;
    std::shared_ptr<Engine::Sequence> _scoreGainedSequence;
    unsigned _gameToken = 0;
    Engine::Subscription _death;
    Engine::Subscription _runCompleted;
    Engine::Subscription _pickedUp;
    Engine::Subscription _thrown;
};

} // namespace Vellgate::UI::Run::Challenges
