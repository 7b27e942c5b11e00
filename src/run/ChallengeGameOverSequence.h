#pragma once
// The end of a challenge run, shared by the challenge modes' sequences
// over their score type T (float seconds for the time trial, int counts
// for gold rush and hack ball). Each concrete sequence works out its run's
// score and objective count and calls HandleChallengeGameOver, which, in
// order: judges the score against the personal best and the goals
// (GetRunResult), works out the season-pass XP (GetXp), takes the goals
// between the previous and the new medal (GetAchievedGoals), writes the
// score as the event does, makes one medal celebration when the run earned
// a better medal (setting the review prompt's condition; the wallet's
// coins and keys taken before the goals pay), pays the XP (one
// AccumulateXp of the total with the run's XP multiplier, source the event
// id), hands a completed run's score to the event (RecordScore), pays the
// achieved goals' rewards (source the event id), and shows the challenge
// game-over screen with what it worked out: after the celebration when
// there is one, else at once.
//
// XP: (objectives x per-objective XP + distance x per-unit XP + the score's
// medal tier x per-tier XP, the medal part for completed runs only) times
// the completed-event factor when the score's medal, or the medal earned
// before this run, is the medal of the event's last goal (an event without
// goals always counts as completed), in single precision; baseXp is that
// rounded (halves to even), totalXp it times the run's XP multiplier
// rounded the same way, multiplierXp the difference (negative for a
// multiplier below 1).
//
// A crashed run (not completed) has no medal for its score, no medal XP,
// records nothing, is no personal best and earns no goal. Without an
// active period a completed run keeps the previous medal too. The
// sequence keeps no state between runs. Parts not bound (null) are skipped
// with what they would pay or show.

#include "run/GameOverSequence.h"

#include <memory>
#include <vector>

namespace Vellgate::Economy {
class CurrencyData;
class Loot;
class Wallet;
} // namespace Vellgate::Economy

namespace Vellgate::LiveOps::Events {
template <class T>
class IChallengeEventOf;
template <class T>
class IChallengeEventGoalOf;
class IMedal;
} // namespace Vellgate::LiveOps::Events

namespace Vellgate::LiveOps::Progression {
class ISeasonPassService;
}

namespace Vellgate::Online {
class IReviewAppService;
}

namespace Vellgate::UI::Run {
class IChallengeGameOverScreen;
}

namespace Vellgate::Run {

class IChallengeSettings;

template <class T>
class ChallengeGameOverSequence : public GameOverSequence {
public:
    using Event = LiveOps::Events::IChallengeEventOf<T>;
    using Goal = LiveOps::Events::IChallengeEventGoalOf<T>;

    struct Parts {
        std::shared_ptr<UI::Core::IUISystem> ui;
        std::shared_ptr<Onboarding::CelebrationPopup> celebrationPopup;
        std::shared_ptr<UI::Run::IChallengeGameOverScreen> gameOverScreen;
        std::shared_ptr<LiveOps::Progression::ISeasonPassService> seasonPassService;
        std::shared_ptr<Economy::Wallet> wallet;
        // The coin and key kinds whose amounts the celebration counts up.
        std::shared_ptr<Economy::CurrencyData> currencyData;
        std::shared_ptr<Online::IReviewAppService> reviewAppService;
    };
    struct RunResult {
        bool isPersonalBest = false;
        const LiveOps::Events::IMedal* previousMedal = nullptr;
        const LiveOps::Events::IMedal* newMedal = nullptr;
    };
    struct XpResult {
        int baseXp = 0;
        int totalXp = 0;
        int multiplierXp = 0;
        const LiveOps::Events::IMedal* medalForScore = nullptr;
        bool eventCompleted = false;
    };

    // The event owns the mode that owns this sequence; the settings are
    // the mode's payload (a designer asset).
    ChallengeGameOverSequence(Event& challengeEvent, const IChallengeSettings& challengeSettings, Parts parts);
    ~ChallengeGameOverSequence() override;

    void HandleChallengeGameOver(T score, int objectiveCount, IRun& run);
    RunResult GetRunResult(T score, IRun& run) const;
    XpResult GetXp(T score, int objectiveCount, IRun& run) const;
    std::vector<const Goal*> GetAchievedGoals(const LiveOps::Events::IMedal* previousMedal,
                                              const LiveOps::Events::IMedal* newMedal) const;
    std::vector<Economy::Loot> PayoutGoalRewards(const std::vector<const Goal*>& goals) const;
    void PayoutXp(int totalXp, IRun& run) const;
    // The medal of the highest goal the score reaches; null below every goal.
    const LiveOps::Events::IMedal* GetMedalForScore(T score) const;
    // A completed run's score handed to the event (its answer: a new best);
    // false, and nothing recorded, for any other run.
    bool RecordScore(T score, IRun& run) const;

    Event& challengeEvent() const { return _challengeEvent; }
    const IChallengeSettings& challengeSettings() const { return _challengeSettings; }

protected:
    Economy::Wallet* wallet() const { return _parts.wallet.get(); }

private:
    Event& _challengeEvent;
    const IChallengeSettings& _challengeSettings;
    Parts _parts;
};

extern template class ChallengeGameOverSequence<float>;
extern template class ChallengeGameOverSequence<int>;

} // namespace Vellgate::Run
