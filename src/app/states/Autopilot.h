#pragma once
// Plays the game without a person. Once the application state machine has
// reached the menu it starts a normal run (spending energy like the play
// button), lets the runner die after runSeconds in the run (counted from
// the run's start: not while it waits for the menu's bar to slide out)
// and leaves the
// end of the run to the game: when the revival popup opens it answers from
// reviveScript (the n-th popup of a run takes the n-th answer; past the end
// of the script, no revive) by pressing the popup's button of that revive;
// a revive the popup does not offer (or keys the wallet cannot pay), or no
// revive, closes the popup as the back key does, and a revived runner runs
// runSeconds again
// before it dies. Back in the menu it taps the celebrations of the last
// run away before it starts the next: with the game-over screen's Go
// button while that screen is shown (the menu's play button when Go cannot
// start one), else with the menu's play button. Should the run still be in its death deathSeconds after
// the death (no end-run sequence to end it), it ends the run itself. With
// playSeconds >= 0 it plays runs back to back until that much time has
// passed since it first reached the menu; otherwise it plays `runs` runs.
// Then, back in the menu, it asks the application to quit with exit code 0.
// Any menu visit waits menuSeconds first, so the menu's entry has settled.
// While the age gate asks, it answers as its script says: answerAge on the
// age screen, then accept (or, with skipConsent, skip) on the consent
// screen; the menu's wait starts again after each answer.
// All times are the frame clock's unscaled seconds (simulated headless).
//
// At each run's end (the game's runEnded) it reports one line (runEnded):
// "run: seed=S distance=D score=P coins=C chunks=N peakLiveChunks=L frames=F
// milestones=M hardest=H end=E" (run distance, score and coins of the run
// data, chunks the generator spawned in the run and the most live at once,
// frames the run lasted, distance milestones passed, the hardest chunk
// difficulty entered, and how the run ended: "died:<collision>" when the
// runner's last death ended it, "cap" when it was let die at runSeconds,
// "tutorial" for a steered tutorial run let die once the tutorial was
// done, "stopped" when it ended otherwise, its runner alive).
//
// While a run is current it folds, each frame, the runner's position, the
// score and the ids of the live chunks into digest(), and, as they happen,
// the level's lane changes (their direction) and the runner's death (its
// collision type): the same seed, frame times and input give the same
// digest.
//
// The tutorial run (a new player's first) it plays as a new player would:
// it runs into the tutorial's first obstacle without steering, is wound
// back by the tutorial ("tutorial rewind"; a rewind is never a death to
// it), then steers, without fault whatever its player. Steering, it lets the
// runner die only once the primary tutorial is done (tutorialRunSeconds, or
// runSeconds when shorter, from the run's start at the earliest); without
// steering input it kills after runSeconds as in any run.
//
// Given a scripted input source (steeringInput), it plays a run on a track
// by input: each physics step its steering looks ahead and presses the
// arrow keys the game reads like a player's, and the run ends by the
// runner's own death ("runner died") or, if the runner never dies, after
// runSeconds as above. How well it plays is `player`: by default without
// fault, pressing what it sees at once; FairPlayer() plays as a person
// would, pressing a reaction time after it sees, and making mistakes drawn
// from its own random numbers seeded with `seed` (a late swipe, or a
// missed one: it looks away for a while), more of them as the game speeds
// up, so runs end by the runner's own collisions at varied distances. The
// same seed, frame times and input give the same presses.
//
// A run resumed from the save waits behind the pause popup; it presses
// the popup's resume button ("resume run") and plays it to its end as one it started. After a
// revive it reports where the runner came back ("revived on the track",
// "revived in place").
//
// With challengeEventId set, each run it starts is a run of that challenge
// event (the loading payload's data asset of that id, made into its event
// through the kind's bound factory once): it opens the event's popup and,
// once the popup shows, presses its play button, which rebuilds the run with
// the event's mode and starts it with the challenge intro, spending energy,
// and counts the attempt (a start that fails rebuilds the normal run and
// opens the buy offer, and the autopilot refuses). A hack-ball challenge's
// throws it taps as AutopilotHackBallScreen says (hackBallTaps). Steering, it seeks the gold rush's coins
// and the time trial's speed boosts (AutopilotSteering::seek). A run that
// reached the end of its track reports end=completed. After its game over,
// once the challenge game-over screen has shown the result, it reports
// (challengeReported), one line each:
// "challenge: <id> completed=<yes|no> score=<text> medal=<id|none>
// previous=<id|none> new=<id|none> best=<yes|no>",
// "challenge: xp base=<n> multiplier=<n> total=<n> eventCompleted=<yes|no>",
// "challenge: goals <medal value, ...|none>" (the goals the medal
// celebration lists, each as its medal and its value's text) and
// "challenge: wallet <source> <currency> <+n|-n>; ...|none" (every wallet
// change from the run's end to the screen, in order).
// An id the content has no challenge of, a challenge without a mode, one
// without an attempt left today or a start without energy is refused before
// a run is built from it (refused(reason)), and it asks the application to
// quit with RefusedExitCode.
//
// Events: acted(text) after each action it takes ("answer age", "accept
// consent", "skip consent", "start run", "start challenge", "resume run",
// "tutorial rewind", "kill runner", "runner died", "revive", "revived on
// the track", "revived in place", "no revive", "end run", "dismiss
// celebration", "quit"); runEnded(line) as above; challengeReported(line)
// and refused(reason) as above.
//
// Fails: never throws; a refused start of a normal run (no energy) is
// retried next frame.

#include "app/states/AutopilotSteering.h"
#include "engine/base/Event.h"
#include "engine/base/Random.h"
#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Handle.h"
#include "run/character/CollisionType.h"
#include "ui/run/RevivalPopup.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Vellgate::LiveOps::Events {
class IChallengeEvent;
}

namespace Vellgate::Run {
class IRun;
}

namespace Vellgate::Run::Level {
class Level;
}

namespace Vellgate::App::States {

class AppRunState;
class AppState;
class AutopilotHackBallScreen;
class StateMachineBehaviour;

class Autopilot : public Engine::Behaviour {
public:
    // How it plays a track it steers on. Times are seconds; the chance of a
    // mistake per decision is mistakeChance at the run's first speed and
    // grows by mistakeChancePerSpeed per unit of normalized speed above 1;
    // missShare of the mistakes are missed swipes (it looks away for
    // missSeconds), the rest late ones (lateSeconds after the reaction).
    struct Player {
        double reactionSeconds = 0.0;
        double mistakeChance = 0.0;
        double mistakeChancePerSpeed = 0.0;
        double missShare = 0.0;
        double missSeconds = 0.0;
        double lateSeconds = 0.0;
    };
    // A person's play: the headless session and the window's autoplay.
    static Player FairPlayer();
    // A session's cap on a run that never dies, far past the speed and
    // difficulty ramps, and the free revives it answers in each run.
    static constexpr double SessionRunSeconds = 600.0;
    static constexpr int SessionRevives = 1;
    static constexpr int RefusedExitCode = 2;
    // Plays as the game's own sessions do (the headless game, the window's
    // autoplay): FairPlayer, runs capped at SessionRunSeconds, the first
    // SessionRevives revival popups of each run answered with a free revive,
    // and each run that is not the tutorial paused once after
    // SessionPauseSeconds with the HUD's pause button and resumed with the
    // pause popup's resume button ("press pause", "press resume").
    void PlayAsSession();
    static constexpr double SessionPauseSeconds = 3.0;

    int runs = 1;
    double playSeconds = -1.0;
    double menuSeconds = 0.5;
    double runSeconds = 2.0;
    // A steered tutorial run ends this long after its start at the earliest
    // (or runSeconds when shorter), once the tutorial is done.
    double tutorialRunSeconds = 20.0;
    double deathSeconds = 10.0;
    // Seconds into a run (not the tutorial) at which it pauses once; below 0
    // it never pauses.
    double pauseSeconds = -1.0;
    std::vector<UI::Run::RevivalPopup::Result> reviveScript;
    long long seed = 0;
    int answerAge = 30;
    bool skipConsent = false;
    Engine::ScriptedInputSource* steeringInput = nullptr;
    std::string challengeEventId;
    // In a hack-ball challenge: tap each throw's timing game when the
    // arrow is at the centre (else never tap).
    bool hackBallTaps = true;
    AutopilotSteering steering;
    Player player;

    int runsStarted() const { return _runsStarted; }
    bool quitRequested() const { return _quitRequested; }
    // Hex form of the digest.
    std::string digest() const;
    Engine::EventView<const std::string&> acted() { return _acted.view(); }
    Engine::EventView<const std::string&> runEnded() { return _runEnded.view(); }
    Engine::EventView<const std::string&> challengeReported() { return _challengeReported.view(); }
    // A line when the revive popup has shown and one per game-over screen shown.
    Engine::EventView<const std::string&> viewReported() { return _viewReported.view(); }
    Engine::EventView<const std::string&> refused() { return _refused.view(); }

    // The hack-ball timing game it taps (null before a hack-ball challenge).
    const AutopilotHackBallScreen* hackBallScreen() const { return _hackBallScreen.get(); }
    ~Autopilot() override;

    // The report line of a run as it stands.
    std::string RunLine(const Run::IRun& run) const;

protected:
    void Update() override;
    void FixedUpdate() override;

private:
    enum class Phase { Waiting, Menu, Running, Dead, Done };

    App::States::AppState* CurrentAppState();
    void Act(const char* action);
    bool MoreRuns(double now) const;
    // A run it plays begins (started, or resumed from the save).
    void BeginRun();
    // Presses the HUD's pause button once in the run, then the popup's
    // resume button; true while it waits for the popup.
    bool PauseOnce(App::States::AppRunState& runState, double now);
    void Fold(const Run::IRun& run);
    void FoldBytes(const void* data, std::size_t size);
    // A marker and a value, for the events folded as they happen.
    void FoldEvent(char marker, std::int32_t value);
    void WatchEvents(Run::Level::Level& level);
    // Reports a revived runner's placement once it runs again.
    void ReportRevive(Run::Level::Level* level);
    // The steering's decision, pressed now or after the player's reaction,
    // or missed.
    void Steer(Run::Level::Level& level, int frame);
    App::States::AppRunState* CurrentRunState();
    void StopWatchingEvents();
    void WatchRunEnds();
    // Answers an open revival popup; true when the answer revives.
    bool AnswerRevivalPopup();
    // Whether the wallet holds the keys of the current run's key revive.
    bool CanPayKeyRevive();
    const void* _answeredPopup = nullptr;
    // Taps an open celebration away, as a player would; true when it did.
    bool DismissCelebrations();
    // On the game-over screen: presses its Go button; true once the next
    // run has started from it.
    bool PressGameOverGo();
    // Answers an age or consent screen that is current; true while one is.
    bool AnswerAgeGate();
    // The challenge run's start through the event's popup and its play
    // button: false while the popup is still coming up, and (after refusing)
    // when it cannot start.
    bool StartChallenge();
    void Refuse(const std::string& reason);
    // The wallet's changes of the run's end, heard until the report.
    void WatchChallengeGameOver();
    void ReportChallenge();
    // One line when the revive popup has shown and one per game-over screen shown.
    void ReportViews();

    Phase _phase = Phase::Waiting;
    double _phaseStart = 0.0;
    double _firstMenu = -1.0;
    int _runsStarted = 0;
    // Revival popups answered in the current run.
    std::size_t _popupsAnswered = 0;
    int _runStartFrame = 0;
    // A revived runner comes back a few frames after the answer: until it
    // has been seen alive, its not being alive is the death just answered.
    bool _runnerSeenAlive = false;
    // The tutorial run's runner has been wound back once.
    bool _tutorialRewound = false;
    bool _quitRequested = false;
    // What ends the current run if nothing else does (see the report line).
    std::string _ending;
    int _milestones = 0;
    int _hardest = 0;
    Run::Character::CollisionType _lastDeath{};
    bool _reviveAnswered = false;
    // A decision waiting for its press time, and the time before which it
    // does not look (after a press, or while looking away).
    AutopilotSteering::Action _pending = AutopilotSteering::Action::None;
    double _pendingTime = 0.0;
    double _lookAgainTime = 0.0;
    Engine::Random _mistakes;
    bool _mistakesSeeded = false;
    // The age gate's screen answered in its current showing.
    const void* _gateAnswered = nullptr;
    // A key is down one frame and up the next: presses keep two frames apart.
    int _lastPressFrame = -2;
    std::uint64_t _digest = 14695981039346656037ull;
    // The level whose events are folded, while its run is current.
    Run::Level::Level* _watchedLevel = nullptr;
    Engine::Handle<App::States::StateMachineBehaviour> _stateMachineHost;
    Engine::Subscription _laneChanges;
    Engine::Subscription _death;
    Engine::Subscription _chunks;
    Engine::Subscription _runEnds;
    Engine::Subscription _milestoneReached;
    Engine::Event<const std::string&> _acted;
    Engine::Event<const std::string&> _runEnded;
    Engine::Event<const std::string&> _challengeReported;
    Engine::Event<const std::string&> _viewReported;
    Engine::Event<const std::string&> _refused;
    // The challenge played, made once; the game-over screen's showings
    // before its run ended; the goals its celebration listed; the wallet's
    // changes since (source, currency, amount).
    std::shared_ptr<LiveOps::Events::IChallengeEvent> _challengeEvent;
    int _challengeScreenShows = -1;
    // The event's popup was asked to show and its play button not pressed yet.
    bool _challengePopupRequested = false;
    bool _revivalPopupReported = false;
    bool _hudReported = false;
    bool _pausePopupReported = false;
    bool _pausePressed = false;
    bool _pauseDone = false;
    int _gameOverShows = 0;
    std::size_t _celebrationsBefore = 0;
    std::vector<std::string> _challengeGoals;
    std::vector<std::string> _walletChanges;
    std::vector<std::pair<std::string, int>> _pendingWalletChanges;
    Engine::Subscription _walletGained;
    Engine::Subscription _walletSpent;
    Engine::Subscription _walletChanged;
    std::shared_ptr<AutopilotHackBallScreen> _hackBallScreen;
};

} // namespace Vellgate::App::States
