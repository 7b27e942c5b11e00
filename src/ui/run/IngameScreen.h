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

#include "engine/base/Subscription.h"
#include "ui/run/IMilestoneFeedbackAnimatorProvider.h"
#include "ui/run/IngamePowerupUI.h"
#include "ui/run/IngameScreenBase.h"
#include "ui/run/NextScoreGoalUI.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class CloneMap;
class Label;
class RectTransform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Level {
class IMilestoneManager;
}

namespace Vellgate::UI::Core {
class VerticalLayout;
}

namespace Vellgate::UI::Run {

class CoinBagUI;
class HammerCounter;
class TokenCounter;

class MilestoneFeedbackAnimator;
class VaultDisplay;
enum class TutorialHint { Text = 0, Arrow = 1 };

class IngameScreen : public IngameScreenBase, public IMilestoneFeedbackAnimatorProvider {
public:
    using MilestoneManagerProvider = std::function<Level::IMilestoneManager*()>;

    using Value = std::function<int()>;
    struct ShownText {
        float duration;
        std::string text;
    };

    IngameScreen();
    IngameScreen(const IngameScreen& other);
    ~IngameScreen() override;

    Engine::Label* _scoreLabel = nullptr;
    Engine::Label* _distanceLabel = nullptr;
    Engine::Label* _coinsCollectedLabel = nullptr;
    Engine::Label* _tutorialLabel = nullptr;
    CoinBagUI* _coinBagUI = nullptr;
    VaultDisplay* _vaultDisplay = nullptr;
    NextScoreGoalUI* _nextScoreGoalUI = nullptr;
    Core::VerticalLayout* _counterLayout = nullptr;
    Engine::RectTransform* _currencyTargetRect = nullptr;
    // The side counters; the run's hammers and tokens reach them from
    // whoever shows the HUD.
    HammerCounter* _hammerCounter = nullptr;
    TokenCounter* _tokenCounter = nullptr;
    // The powerup column; a powerup the banner announces first joins it
    // _delayForPowerupCellIfNew seconds of real time later.
    IngamePowerupUI::Payload _ingamePowerupPayload;
    float _delayForPowerupCellIfNew = 1.0f;

    static void SetMilestoneManagerProvider(MilestoneManagerProvider provider);
    static void ResetForTests();
    // The run's score for the next-goal widget, and whether this is the
    // tutorial run (read at each showing).
    void BindNextGoalScore(NextScoreGoalUI::ScoreSource score, std::function<bool()> isTutorialRun);
    // The coin counter's pulse (the counters' widget, when it exists).
    void SetCoinsFlash(std::function<void()> playCoinsFlash) { _playCoinsFlash = std::move(playCoinsFlash); }
    IMilestoneFeedbackAnimator* milestoneFeedbackAnimator() override;
    IngamePowerupUI* powerupUi() const { return _powerupUi.get(); }

    // The values the HUD shows from now on (read each frame it is shown).
    void BindRunValues(Value score, Value distance, Value coins);

    virtual void ShowTutorialText(float duration, std::string text);
    void ShowTutorialHint(TutorialHint hint, float hintDuration, float arrowRotation, std::string hintText);

    const std::vector<ShownText>& shownTexts() const { return _shownTexts; }
    // Whether the tutorial text is up.
    bool tutorialTextShown() const;

    // Pauses as the base does; then, in the normal or the pause state, saves
    // the run's resume record (not in the death state).
    void ApplicationLostFocus() override;

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<IngameScreen>& t);

protected:
    void Loaded() override;
    void Showing() override;
    void Hiding() override;
    void LateUpdate() override;

private:
    void Refresh();
    void FadeTutorialText(float deltaTime);

    std::array<Value, 3> _values;
    std::array<int, 3> _shown{{-1, -1, -1}};
    std::vector<ShownText> _shownTexts;
    float _tutorialDuration = 0.0f;
    float _tutorialElapsed = 0.0f;
    std::unique_ptr<MilestoneFeedbackAnimator> _milestoneFeedbackAnimator;
    std::unique_ptr<IngamePowerupUI> _powerupUi;
    std::function<void()> _playCoinsFlash;
    NextScoreGoalUI::ScoreSource _nextGoalScore;
    std::function<bool()> _isTutorialRun;
    Level::IMilestoneManager* _registeredWith = nullptr;
    Engine::Subscription _unfocused;
    Engine::Subscription _runCompleted;
};

} // namespace Vellgate::UI::Run
