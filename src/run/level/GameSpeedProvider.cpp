/*
 * Drives the run's speed in two layers: UpdateIntervalProgress walks the schedule and writes
 * _baseTargetSpeed, and UpdateGameSpeed turns that target, or an override's eased value, into the
 * published speed. InitializeSpeed has to come before the first DoUpdate, since the speeds are 0
 * until then. DoUpdate advances the schedule first and then takes one of three paths: an override
 * transition, the plain schedule, or nothing while an override holds. _baseTargetSpeed keeps
 * moving under an override, which gives EndOverride a speed to ease back to and
 * GetCurrentSpeedSettings a speed to save.
 */
#include "run/level/GameSpeedProvider.h"

#include "core/logging/Log.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "persistence/save/GameSpeedCollection.h"
#include "persistence/save/ResumeRunSaveData.h"
#include "run/IRunProvider.h"
#include "run/Run.h"
#include "run/character/ICharacter.h"
#include "run/level/GameSpeedSettings.h"

#include <algorithm>
#include <cmath>

namespace Vellgate::Run::Level {

namespace {

const std::shared_ptr<Core::Logging::Log>& SpeedLog() {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("GameSpeedProvider");
    return log;
}

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

} // namespace

GameSpeedProvider::GameSpeedProvider(const GameSpeedSettings* gameSpeedSettings,
                                     std::shared_ptr<IRunProvider> runProvider)
    : _gameSpeedSettings(gameSpeedSettings), _runProvider(std::move(runProvider)) {
    // The settings are kept as a plain pointer that is not owned, so they must outlive the
    // provider. The run provider may be null; currentRun then reports no run.
    if (!_gameSpeedSettings) throw Engine::ArgumentNullError("gameSpeedSettings");
}

GameSpeedProvider::~GameSpeedProvider() = default;

// Signed on purpose: callers compare it with index - 1 and use intervalCount() - 1, which is -1
// for an empty list.
int GameSpeedProvider::intervalCount() const {
    return static_cast<int>(_gameSpeedSettings->gameSpeedIntervals().size());
}

// The code that moves the index keeps it from 0 to the last interval, and it stays on the last one
// when the schedule is done. Null therefore means that the settings have no intervals.
const GameSpeedInterval* GameSpeedProvider::nextSpeedInterval() const {
    if (_nextSpeedIntervalIndex < 0 || _nextSpeedIntervalIndex >= intervalCount()) return nullptr;
    return &_gameSpeedSettings->gameSpeedIntervals()[static_cast<std::size_t>(_nextSpeedIntervalIndex)];
}

const GameSpeedInterval* GameSpeedProvider::previousSpeedInterval() const {
    const int index = _nextSpeedIntervalIndex - 1;
    if (index < 0 || index >= intervalCount()) return nullptr;
    return &_gameSpeedSettings->gameSpeedIntervals()[static_cast<std::size_t>(index)];
}

float GameSpeedProvider::nextSpeedStartRunTime() const {
    const GameSpeedInterval* next = nextSpeedInterval();
    return next ? next->startRunTime() : 0.0f;
}

float GameSpeedProvider::nextSpeedChangeDuration() const {
    const GameSpeedInterval* next = nextSpeedInterval();
    return next ? next->changeTime() : 0.0f;
}

// During an override and both of its transitions this is the schedule's own speed, without the
// danger reduction. Otherwise it is the current speed, with the reduction included.
float GameSpeedProvider::preOverrideGameSpeed() const {
    return (_gameSpeedOverridden || _adjustingSpeedForOverride) ? _baseTargetSpeed : _gameSpeed;
}

float GameSpeedProvider::minSpeed() const { return _gameSpeedSettings->initialGameSpeed(); }

// Takes the last interval's speed without searching for the largest, so it relies on the schedule
// ending at its top speed.
float GameSpeedProvider::maxSpeed() const {
    const auto& intervals = _gameSpeedSettings->gameSpeedIntervals();
    return intervals.empty() ? minSpeed() : intervals.back().maxSpeed();
}

// A ratio to the initial speed, not a value from 0 to 1: speed 15 with an initial speed of 10
// gives 1.5.
float GameSpeedProvider::normalizedSpeed() const { return _gameSpeed / _gameSpeedSettings->initialGameSpeed(); }

// Treats the schedule as steps and ignores the easing and changeTime. With an initial speed of 10
// and intervals starting at 30 (speed 12) and 60 (speed 14), time 45 gives 12 and time 20 gives
// 10. The break needs the intervals sorted by startRunTime.
float GameSpeedProvider::EstimatedRunSpeedForTime(float gameTime) const {
    float speed = _gameSpeedSettings->initialGameSpeed();
    for (const GameSpeedInterval& interval : _gameSpeedSettings->gameSpeedIntervals()) {
        if (interval.startRunTime() > gameTime) break;
        speed = interval.maxSpeed();
    }
    return speed;
}

bool GameSpeedProvider::IsResumable(const Persistence::Save::GameSpeedCollection& saved) const {
    return std::isfinite(saved.gameSpeed) && saved.gameSpeed >= minSpeed() && saved.gameSpeed <= maxSpeed();
}

void GameSpeedProvider::InitializeSpeed(const Persistence::Save::ResumeRunSaveData* resumeData) {
    if (resumeData && resumeData->savedGameSpeedData()) {
        const Persistence::Save::GameSpeedCollection& saved = *resumeData->savedGameSpeedData();
        if (IsResumable(saved)) {
            SetResumedSpeed(saved);
            return;
        }
        // A damaged or foreign record must not start a run at a speed the
        // schedule never reaches (or at NaN): the run starts afresh.
        SpeedLog()->Error("Saved game speed " + std::to_string(saved.gameSpeed) +
                          " is outside the schedule; starting at the initial speed");
    }
    SetToInitialSpeed();
}

// Clears a running transition but not _gameSpeedOverridden. The base target is set along with the
// speeds because the first DoUpdate publishes it even when no interval has started.
void GameSpeedProvider::SetToInitialSpeed() {
    _nextSpeedIntervalIndex = 0;
    _currentSpeedChangeTime = 0.0f;
    _totalIntervalProgress = 0.0f;
    _adjustingSpeedForOverride = false;
    _endingOverride = false;
    const float speed = _debugStartSpeedEnabled ? _debugRunSpeed : _gameSpeedSettings->initialGameSpeed();
    _baseTargetSpeed = speed;
    _preOverrideGameSpeed = speed;
    _gameSpeed = speed;
    _runningSpeed = speed;
}

void GameSpeedProvider::SetResumedSpeed(const Persistence::Save::GameSpeedCollection& saved) {
    // The inner max keeps the upper bound at 0 or more, as std::clamp needs when there are no
    // intervals. With three intervals a saved index of 7 becomes 2 and -1 becomes 0.
    _nextSpeedIntervalIndex = std::clamp(saved.nextSpeedIntervalIndex, 0, std::max(0, intervalCount() - 1));
    _currentSpeedChangeTime = saved.currentSpeedChangeTime;
    _totalIntervalProgress = saved.totalIntervalProgress;
    _gameSpeed = saved.gameSpeed;
    _runningSpeed = saved.gameSpeed;
    _baseTargetSpeed = saved.gameSpeed;
}

Persistence::Save::GameSpeedCollection GameSpeedProvider::GetCurrentSpeedSettings() const {
    Persistence::Save::GameSpeedCollection collection;
    collection.nextSpeedIntervalIndex = _nextSpeedIntervalIndex;
    collection.currentSpeedChangeTime = _currentSpeedChangeTime;
    collection.totalIntervalProgress = _totalIntervalProgress;
    // While an override is in force the schedule's speed is saved in place of the boosted one,
    // which could lie above maxSpeed and be refused by IsResumable on resume.
    collection.gameSpeed = _gameSpeedOverridden ? _baseTargetSpeed : _gameSpeed;
    return collection;
}

void GameSpeedProvider::DoUpdate(float deltaTime) {
    // Progress goes first so that either branch below works with this frame's _baseTargetSpeed.
    UpdateIntervalProgress(deltaTime);
    if (_adjustingSpeedForOverride) AdvanceOverrideTransition(deltaTime);
    else if (!_gameSpeedOverridden) UpdateGameSpeed(_baseTargetSpeed, true);
}

void GameSpeedProvider::UpdateIntervalProgress(float deltaProgress) {
    _totalIntervalProgress += deltaProgress;
    const GameSpeedInterval* next = nextSpeedInterval();
    // The start must be passed, not just reached. The index names one interval at a time, so a
    // later interval whose start has also passed waits until this one is done.
    if (!next || _totalIntervalProgress <= next->startRunTime()) return;
    _currentSpeedChangeTime += deltaProgress;
    // This test also keeps a changeTime of 0 away from the division below: such an interval
    // completes on the first update after its start.
    if (_currentSpeedChangeTime >= next->changeTime()) {
        if (_gameSpeed < next->maxSpeed()) _baseTargetSpeed = next->maxSpeed();
        // On the last interval the index stays put, so previousSpeedInterval and the debug steps
        // still have a valid place in the schedule.
        if (_nextSpeedIntervalIndex < intervalCount() - 1) {
            ++_nextSpeedIntervalIndex;
            _currentSpeedChangeTime = 0.0f;
        }
        return;
    }
    // Easing starts from the scheduled speed of the step before, not from the current speed, so
    // danger or an override does not bend the schedule. From 10 to 12 over 5 seconds, 2.5 seconds
    // in and with a curve value of 0.5, the target is 11.
    const GameSpeedInterval* previous = previousSpeedInterval();
    const float from = previous ? previous->maxSpeed() : _gameSpeedSettings->initialGameSpeed();
    _baseTargetSpeed = Interpolate(from, next->maxSpeed(), _currentSpeedChangeTime / next->changeTime());
}

float GameSpeedProvider::Interpolate(float from, float to, float fraction) const {
    // The curve's result is clamped, so a curve that overshoots cannot carry the speed beyond
    // either end.
    const float factor = Clamp01(_gameSpeedSettings->speedChangeCurve().Evaluate(fraction));
    return from + (to - from) * factor;
}

void GameSpeedProvider::UpdateGameSpeed(float newSpeed, bool updateRunningSpeed) {
    // Leaves before any write or event, so the speed set by SetToInitialSpeed stays as it is.
    if (_debugStartSpeedEnabled) return;
    if (Run* run = currentRun()) {
        // With an initial speed of 10, a runner in danger goes from 15 to 12, but from 12 only to
        // 10. Only the local value is lowered, so _baseTargetSpeed is intact when the danger ends.
        if (Character::ICharacter* character = run->character(); character && character->isCharacterDangerState())
            newSpeed = std::max(_gameSpeedSettings->initialGameSpeed(), newSpeed - DangerSpeedReduction);
    }
    _gameSpeed = newSpeed;
    _onGameSpeedChanged.Publish(newSpeed);
    if (updateRunningSpeed) {
        _runningSpeed = newSpeed;
        _onRunningSpeedChanged.Publish(newSpeed);
    }
}

// Only records the transition; the speed first moves in the next DoUpdate. Starting from the
// current speed lets a new override take over in the middle of another without a jump.
void GameSpeedProvider::OverrideGameSpeed(float targetSpeed, float transitionTime) {
    _gameSpeedOverridden = true;
    _adjustingSpeedForOverride = true;
    _endingOverride = false;
    _currentOverrideTime = 0.0f;
    _preOverrideGameSpeed = _gameSpeed;
    _adjustingGameSpeedStartSpeed = _gameSpeed;
    _adjustingGameSpeedTime = transitionTime;
    _adjustingGameSpeedTargetSpeed = targetSpeed;
}

// Writes the speed directly, past the danger reduction and the debug lock in UpdateGameSpeed, and
// cancels any transition that would overwrite it. The running speed keeps its value.
void GameSpeedProvider::OverrideGameSpeedContinuously(float targetSpeed) {
    _gameSpeedOverridden = true;
    _gameSpeed = targetSpeed;
    _adjustingSpeedForOverride = false;
    _endingOverride = false;
}

// The override flag drops at once, while _adjustingSpeedForOverride keeps DoUpdate off the plain
// schedule path until the transition has finished.
void GameSpeedProvider::EndOverride(float transitionTime) {
    _currentOverrideTime = 0.0f;
    _gameSpeedOverridden = false;
    _adjustingSpeedForOverride = true;
    _endingOverride = true;
    _adjustingGameSpeedTime = transitionTime;
    _adjustingGameSpeedStartSpeed = _gameSpeed;
}

void GameSpeedProvider::AdvanceOverrideTransition(float deltaTime) {
    _currentOverrideTime += deltaTime;
    // On the way out the target is read anew each step, because the schedule may move during the
    // transition.
    const float target = _endingOverride ? _baseTargetSpeed : _adjustingGameSpeedTargetSpeed;
    // A transition time of 0 or less ends here on the first step, before the division below.
    // Ending on the target itself also avoids depending on the curve's last value.
    if (_adjustingGameSpeedTime <= 0.0f || _currentOverrideTime >= _adjustingGameSpeedTime) {
        UpdateGameSpeed(target, false);
        _adjustingSpeedForOverride = false;
        _endingOverride = false;
        return;
    }
    UpdateGameSpeed(Interpolate(_adjustingGameSpeedStartSpeed, target, _currentOverrideTime / _adjustingGameSpeedTime),
                    false);
}

void GameSpeedProvider::DebugIncreaseSpeed() {
    const GameSpeedInterval* next = nextSpeedInterval();
    if (!next) return;
    // Only the target jumps; the speed follows in the next DoUpdate that takes the schedule path
    // or an ending transition.
    _baseTargetSpeed = next->maxSpeed();
    _currentSpeedChangeTime = 0.0f;
    if (_nextSpeedIntervalIndex < intervalCount() - 1) ++_nextSpeedIntervalIndex;
}

void GameSpeedProvider::DebugDecreaseSpeed() {
    // The index steps back before previousSpeedInterval is read: from index 2 it becomes 1 and the
    // target is interval 0's speed. Total progress is not rewound, so an interval whose start has
    // passed begins its change again.
    if (_nextSpeedIntervalIndex > 0) --_nextSpeedIntervalIndex;
    _currentSpeedChangeTime = 0.0f;
    const GameSpeedInterval* previous = previousSpeedInterval();
    _baseTargetSpeed = previous ? previous->maxSpeed() : _gameSpeedSettings->initialGameSpeed();
}

Run* GameSpeedProvider::currentRun() const { return _runProvider ? _runProvider->GetCurrentRun() : nullptr; }

// The debug values are static and shared by all providers, so without this a test's settings would
// carry over into the next one.
void GameSpeedProvider::ResetTypeForTests() {
    _debugStartSpeedEnabled = false;
    _debugRunSpeed = 12.5f;
}

void GameSpeedProvider::Reflect(Engine::TypeBuilder<GameSpeedProvider>& t) {
    t.Name("GameSpeedProvider")
        .Implements<IGameSpeedProvider>()
        .Implements<IGameSpeedProviderAdmin>()
        .Implements<IGameSpeedProviderDebug>();
}

} // namespace Vellgate::Run::Level
