#pragma once
// The swipe drill of the main menu's test page: an arrow shows, the player
// swipes its way before the tick runs out, each correct swipe shortens the
// tick by _speedIncrease; a wrong swipe or a silent tick ends the drill.
// The best score is kept in the preference store under
// "InputTestHighScore", written only when beaten. Taps are ignored.
//
// The input handler and the UI system are taken from the view services
// when the screen shows. Arrows are in the order Up, Down, Left, Right.

#include "engine/base/Event.h"
#include "run/input/SwipeDirection.h"
#include "ui/core/Screen.h"

#include <string>
#include <vector>

namespace Engine {
class Label;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Run::Input {

class IInputHandler;

class InputTestScreen : public UI::Core::Screen {
public:
    static constexpr const char* HighScoreKey = "InputTestHighScore";

    InputTestScreen() = default;
    // Designer fields only: a copy starts stopped.
    InputTestScreen(const InputTestScreen& other);

    void PlayAgain();
    void ReturnToMainMenu();
    void OnSwipe(SwipeDirection direction);

    bool isRunning() const { return _isRunning; }
    int score() const { return _score; }
    float tickSpeed() const { return _tickSpeed; }
    int randomDirectionIndex() const { return _randomDirectionIndex; }

    std::vector<Engine::SceneObject*> _directions;
    Engine::SceneObject* _gameOver = nullptr;
    Engine::Label* _scoreText = nullptr;
    Engine::Label* _highScoreText = nullptr;
    Engine::Label* _gameOverReason = nullptr;
    float _speedIncrease = 0.01f;

    static void Reflect(Engine::TypeBuilder<InputTestScreen>& t);
    static void ResetForTests() {
        _ui.Reset();
        _input.Reset();
    }

protected:
    void Showing() override;
    void Hid() override;
    void Update() override;
    void OnCloned(const Engine::CloneMap& map) override;

private:
    void PickArrow();
    void HideArrows();
    void Lose();
    static void SetText(Engine::Label* label, const std::string& text);

    bool _isRunning = false;
    bool _didResponCorrect = true;
    int _score = 0;
    float _lastTick = 0.0f;
    float _tickSpeed = 1.0f;
    int _randomDirectionIndex = 0;
    Engine::Subscription _swipeSubscription;
    Engine::Subscription _tapSubscription;

    static inline UI::Core::ViewService<UI::Core::IUISystem> _ui;
    static inline UI::Core::ViewService<IInputHandler> _input;
};

} // namespace Vellgate::Run::Input
