#pragma once
// The in-run screen of the normal run (the screen registry's
// normalRunIngame). Least form of its HUD: the run's score, distance and
// coins in labels (designer references _scoreLabel, _distanceLabel,
// _coinsCollectedLabel), "Score" and "CurrencyCoins" before their numbers
// and the distance through the loaded meter format ("HighscoreLengthFormat"),
// rewritten only when a value changed; and the tutorial text label
// (_tutorialLabel), which fades in over a fifth of its time, stays two
// fifths and fades out over the rest (scaled time). The run's values come
// from whoever shows the screen (BindRunValues: the run state), since the
// run lies above the UI; so is the coin bag widget (_coinBagUI). The HUD
// issue gives it its other widgets.
//
// Fails: ShowTutorialHint with a hint other than Text or Arrow throws
// ArgumentOutOfRangeError("hint"). Without bound values the labels keep
// their text.

#include "ui/run/IngameScreenBase.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace Engine {
class CloneMap;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Run {

class CoinBagUI;

enum class TutorialHint { Text = 0, Arrow = 1 };

class IngameScreen : public IngameScreenBase {
public:
    using Value = std::function<int()>;
    struct ShownText {
        float duration;
        std::string text;
    };

    IngameScreen() = default;
    IngameScreen(const IngameScreen& other);

    Engine::Label* _scoreLabel = nullptr;
    Engine::Label* _distanceLabel = nullptr;
    Engine::Label* _coinsCollectedLabel = nullptr;
    Engine::Label* _tutorialLabel = nullptr;
    CoinBagUI* _coinBagUI = nullptr;

    // The values the HUD shows from now on (read each frame it is shown).
    void BindRunValues(Value score, Value distance, Value coins);

    virtual void ShowTutorialText(float duration, std::string text);
    void ShowTutorialHint(TutorialHint hint, float hintDuration, float arrowRotation, std::string hintText);

    const std::vector<ShownText>& shownTexts() const { return _shownTexts; }
    // Whether the tutorial text is up.
    bool tutorialTextShown() const;

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<IngameScreen>& t);

protected:
    void Showing() override;
    void LateUpdate() override;

private:
    void Refresh();
    void FadeTutorialText(float deltaTime);

    std::array<Value, 3> _values;
    std::array<int, 3> _shown{{-1, -1, -1}};
    std::vector<ShownText> _shownTexts;
    float _tutorialDuration = 0.0f;
    float _tutorialElapsed = 0.0f;
};

} // namespace Vellgate::UI::Run
