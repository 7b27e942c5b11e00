/*
 * Runs a timed swipe drill from the frame update. PlayAgain starts a run; Update then shows a
 * random arrow whenever the tick expires, provided the previous round was answered, and OnSwipe
 * marks the answer and shortens the tick. A wrong swipe, an unanswered tick and leaving for the
 * menu all go through Lose, which stops the run and stores a beaten high score. Swipes come
 * through the subscription that Showing makes and Hid clears, and are ignored while no run is on.
 */
#include "run/input/InputTestScreen.h"

#include "core/util/HRandom.h"
#include "engine/loop/Console.h"
#include "engine/loop/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "run/input/IInputHandler.h"
#include "ui/core/IUISystem.h"
#include "ui/core/IUISystemInternal.h"
#include "ui/menu/MainScreen.h"

#include <fmt/format.h>

namespace Vellgate::Run::Input {

InputTestScreen::InputTestScreen(const InputTestScreen& other)
    : UI::Core::Screen(other), _directions(other._directions), _gameOver(other._gameOver), _scoreText(other._scoreText),
      _highScoreText(other._highScoreText), _gameOverReason(other._gameOverReason),
      _speedIncrease(other._speedIncrease) {}

// The copy constructor copies these pointers as they are, so each is remapped here for the clone;
// _speedIncrease is a plain number and needs no mapping.
void InputTestScreen::OnCloned(const Engine::CloneMap& map) {
    UI::Core::Screen::OnCloned(map);
    for (Engine::SceneObject*& arrow : _directions)
        arrow = map.Map(arrow);
    _gameOver = map.Map(_gameOver);
    _scoreText = map.Map(_scoreText);
    _highScoreText = map.Map(_highScoreText);
    _gameOverReason = map.Map(_gameOverReason);
}

void InputTestScreen::SetText(Engine::Label* label, const std::string& text) {
    if (label) label->setText(text);
}

void InputTestScreen::Showing() {
    UI::Core::Screen::Showing();
    IInputHandler& input = _input.get();
    _swipeSubscription = input.onSwipeStart().Subscribe([this](SwipeDirection direction) { OnSwipe(direction); });
    // Taps are heard and ignored: the drill is swipes only.
    _tapSubscription = input.onTapInput().Subscribe([](TapInput) {});
    HideArrows();
    SetText(_gameOverReason, "TEST INPUT RESPONSE");
    SetText(_highScoreText, "HighScore: " + std::to_string(Engine::PlayerPrefs::current().GetInt(HighScoreKey, 0)));
}

void InputTestScreen::Hid() {
    UI::Core::Screen::Hid();
    _swipeSubscription = Engine::Subscription();
    _tapSubscription = Engine::Subscription();
}

void InputTestScreen::Update() {
    if (!_isRunning) return;
    const float now = Engine::Time::unscaledTime();
    // With _lastTick at 20.0 and a tick of 1.0, the first frame later than 21.0 judges the round.
    // A correct swipe does not show the next arrow itself: it lowers the tick to 0.99, which moves
    // that deadline to 20.99.
    if (!(now > _lastTick + _tickSpeed)) return;
    if (!_didResponCorrect) {
        SetText(_gameOverReason, fmt::format("No input detected for {} seconds", _tickSpeed));
        Lose();
        return;
    }
    PickArrow();
    _lastTick = now;
}

void InputTestScreen::PickArrow() {
    HideArrows();
    // Without arrows the round stays marked as answered, so the drill keeps ticking and does not
    // lose.
    if (_directions.empty()) return;
    _randomDirectionIndex = Core::Util::HRandom::Range(0, static_cast<int>(_directions.size()));
    if (Engine::SceneObject* arrow = _directions[static_cast<std::size_t>(_randomDirectionIndex)])
        arrow->SetActive(true);
    _didResponCorrect = false;
}

void InputTestScreen::HideArrows() {
    for (Engine::SceneObject* arrow : _directions)
        if (arrow) arrow->SetActive(false);
}

void InputTestScreen::OnSwipe(SwipeDirection direction) {
    if (!_isRunning) return;
    // The arrow's index is compared with the enum's value, so the order of _directions must match
    // SwipeDirection: Left is 2 and answers _directions[2].
    if (static_cast<int>(direction) == _randomDirectionIndex) {
        _didResponCorrect = true;
        ++_score;
        SetText(_scoreText, "Score: " + std::to_string(_score));
        HideArrows();
        _tickSpeed -= _speedIncrease;
        return;
    }
    SetText(_gameOverReason, std::string("Detected swipe: ") + SwipeDirectionName(direction) + "\nExpected swipe: " +
                                 SwipeDirectionName(static_cast<SwipeDirection>(_randomDirectionIndex)));
    Lose();
}

void InputTestScreen::Lose() {
    Engine::PlayerPrefs& prefs = Engine::PlayerPrefs::current();
    // An equal score writes nothing, so calling Lose again after a run is harmless: a 7 that
    // replaced a 5 is then compared with 7.
    if (prefs.GetInt(HighScoreKey, 0) < _score) {
        prefs.SetInt(HighScoreKey, _score);
        SetText(_highScoreText, "Highscore: " + std::to_string(_score));
    }
    _isRunning = false;
    HideArrows();
    if (_gameOver) _gameOver->SetActive(true);
    Engine::Console::Log("FAIL!");
}

void InputTestScreen::PlayAgain() {
    _lastTick = Engine::Time::unscaledTime();
    _isRunning = true;
    // No arrow is up yet, so the first tick has to count as answered; the first arrow appears once
    // that tick has run out.
    _didResponCorrect = true;
    if (_gameOver) _gameOver->SetActive(false);
    _score = 0;
    _tickSpeed = 1.0f;
    SetText(_scoreText, "Score: " + std::to_string(_score));
}

void InputTestScreen::ReturnToMainMenu() {
    // Ends the run first, so a record score is kept even when the player leaves in the middle of
    // it.
    Lose();
    if (auto* internal = dynamic_cast<UI::Core::IUISystemInternal*>(&_ui.get()))
        internal->ShowScreen(&internal->mainScreen());
}

// These are the same six fields the copy constructor carries over; run state such as the score and
// tick is left out of both.
void InputTestScreen::Reflect(Engine::TypeBuilder<InputTestScreen>& t) {
    t.Name("InputTestScreen")
        .Base<UI::Core::Screen>()
        .Field("_directions", &InputTestScreen::_directions)
        .Field("_gameOver", &InputTestScreen::_gameOver)
        .Field("_scoreText", &InputTestScreen::_scoreText)
        .Field("_highScoreText", &InputTestScreen::_highScoreText)
        .Field("_gameOverReason", &InputTestScreen::_gameOverReason)
        .Field("_speedIncrease", &InputTestScreen::_speedIncrease);
}

} // namespace Vellgate::Run::Input
