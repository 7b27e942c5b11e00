#pragma once
// The HUD's hint of the next score goal of the offline leaderboard (the
// player's own high score, or the next entry above it) with the points
// still missing. Shortly before the run's score reaches the goal (within
// the score the run makes in the leaderboard's timeBeforeShowingNextGoalUI
// seconds at the current speed) it scales in; once the score passes the
// goal it plays the achieved routine (2.4 s of scaled time, score changes
// ignored meanwhile) and then looks for the next goal. A goal equal to the
// score counts as the next goal; above the top entry the goal is the high
// score, which is below the score, so nothing shows. The missing points
// are grouped with thin spaces from 10000 on.
//
// The leaderboard and the run's conversions come from the class's sources
// (InitializeType, bound where the run and the leaderboard are known);
// without them nothing shows. The tutorial run is not evaluated. Nothing
// here throws.

#include "engine/base/Subscription.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <optional>
#include <string>

namespace Engine {
class CloneMap;
class Label;
class ParticleSystem;
class RectTransform;
class SceneObject;
class Transform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Localization {
class IStrings;
}

namespace Vellgate::UI::Run {

class NextScoreGoalUI : public Engine::Behaviour {
public:
    static constexpr float ScaleDuration = 0.2f;
    static constexpr float AchievedHold = 2.0f;

    // A leaderboard entry as the widget shows it: its score and its medal's
    // sprite.
    struct Goal {
        int score = 0;
        std::string medal;
    };
    struct Sources {
        std::function<int()> highscore;
        // The lowest entry at or above the score.
        std::function<std::optional<Goal>(int score)> nextGoalFromScore;
        std::function<bool()> leaderboardUnlocked;
        // The score the run makes in timeBeforeShowingNextGoalUI seconds
        // at the current game speed (world units through the game data,
        // distance through the run data's converters).
        std::function<int()> scoreBeforeShowing;
    };
    // The run's score: its value now and a subscription to its changes.
    struct ScoreSource {
        std::function<int()> current;
        std::function<Engine::Subscription(std::function<void(int)>)> subscribe;
    };

    Engine::Label* _scoreLabel = nullptr;
    Engine::Label* _achievedLabel = nullptr;
    Engine::SceneObject* _highscoreIcon = nullptr;
    Engine::RectTransform* _medalContainer = nullptr;
    Engine::SceneObject* _checkmark = nullptr;
    Engine::ParticleSystem* _impactEffect = nullptr;

    NextScoreGoalUI() = default;
    // The designer's fields; the copy starts afresh.
    NextScoreGoalUI(const NextScoreGoalUI& other);

    static void InitializeType(Sources sources);
    static void ResetForTests();

    void Loaded(const Localization::IStrings& strings);
    void Showing(ScoreSource score, bool isTutorialRun);
    void Hiding();
    void OnScoreChanged(int newScore);
    bool ShouldShowNextGoal(int currentScore, int targetScore) const;

    bool isShowing() const { return _isShowing; }
    bool isAnimating() const { return _isAnimating; }
    Engine::SceneObject* medalInstance() const { return _medalInstance.get(); }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<NextScoreGoalUI>& t);

private:
    Engine::Routine OnAchieved();
    Engine::Routine ScaleTo(Engine::Transform* target, float to, bool outBack);
    void DestroyMedal();

    Sources _sources;
    ScoreSource _score;
    Engine::Subscription _scoreSubscription;
    Engine::Handle<Engine::SceneObject> _medalInstance;
    Engine::RoutineHandle _scaleRoutine;
    int _previousTargetScore = 0;
    bool _isAnimating = false;
    bool _isShowing = false;
};

} // namespace Vellgate::UI::Run
