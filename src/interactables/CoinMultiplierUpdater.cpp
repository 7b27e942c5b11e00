/*
 * Tracks the spawned coins and passes the multiplier level to them, at once or through a timed
 * wave. Spawn and despawn events maintain _activeCoins, while the powerup's state changes set
 * _currentMultiplierCount and start a wave that reads both. A wave walks a snapshot of pointers
 * while the list may change during its waits, so it checks that a coin is still listed before
 * animating it. Disable drops the subscriptions, the list and the wave together, and the
 * destructor relies on it.
 */
#include "interactables/CoinMultiplierUpdater.h"

#include "core/app/RoutineUtil.h"
#include "core/util/Easings.h"
#include "engine/base/TextFormat.h"
#include "engine/loop/Console.h"
#include "engine/routines/CustomWait.h"
#include "engine/scene/Transform.h"
#include "interactables/CoinMultiplierPowerup.h"
#include "interactables/CoinPickup.h"
#include "interactables/FiveCoinPickup.h"
#include "interactables/ICoinMultiplierContext.h"
#include "interactables/PowerupHandler.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vellgate::Interactables {

namespace {

float DepthOf(const ICoinMultiplierUpdatable& coin) { return coin.transform()->position().z; }

// Until the run clock has gone past an end time; it stands still while the
// run is paused.
class GameTimeWait final : public Engine::CustomWait {
public:
    GameTimeWait(const ICoinMultiplierContext& context, float endTime) : _context(context), _endTime(endTime) {}
    // The wait ends at the first check where the clock has reached the end time, so a step of 0
    // adds no game time.
    bool keepWaiting() override { return _context.gameTime() < _endTime; }

private:
    const ICoinMultiplierContext& _context;
    float _endTime;
};

} // namespace

// The powerup is fetched once here, so the handler must already have it when the updater is built.
CoinMultiplierUpdater::CoinMultiplierUpdater(ICoinMultiplierContext& context, PowerupHandler& powerupHandler)
    : _context(context), _coinMultiplierPowerup(powerupHandler.coinMultiplierPowerup()) {}

CoinMultiplierUpdater::~CoinMultiplierUpdater() { Disable(); }

void CoinMultiplierUpdater::Enable() {
    // Starting from empty lists keeps a repeated Enable from handling each event twice.
    _subscriptions.clear();
    _activeCoins.clear();
    _activeCoins.reserve(256);
    _subscriptions.push_back(CoinPickup::spawned().Subscribe([this](CoinPickup& coin) { OnCoinSpawned(coin); }));
    _subscriptions.push_back(
        FiveCoinPickup::spawned().Subscribe([this](FiveCoinPickup& coin) { OnCoinSpawned(coin); }));
    _subscriptions.push_back(CoinPickup::despawned().Subscribe([this](CoinPickup& coin) { OnCoinDespawned(coin); }));
    _subscriptions.push_back(
        FiveCoinPickup::despawned().Subscribe([this](FiveCoinPickup& coin) { OnCoinDespawned(coin); }));
    if (_coinMultiplierPowerup)
        _subscriptions.push_back(_coinMultiplierPowerup->stateChanged().Subscribe(
            [this](Powerup&, Powerup::State newState, Powerup::State oldState, PowerupOrigin) {
                OnCoinMultiplierPowerupStateChanged(newState, oldState);
            }));
}

void CoinMultiplierUpdater::Disable() {
    _subscriptions.clear();
    _activeCoins.clear();
    // A wave outliving its level would reach coins the level no longer owns.
    StopWave();
}

bool CoinMultiplierUpdater::waveRunning() const { return _currentAnimationRoutine.IsRunning(); }

void CoinMultiplierUpdater::OnCoinSpawned(ICoinMultiplierUpdatable& coin) {
    coin.SetMultiplicationLevel(static_cast<float>(_currentMultiplierCount));
    // A coin listed twice would be animated twice and would stay behind after its despawn, which
    // erases one entry.
    if (std::find(_activeCoins.begin(), _activeCoins.end(), &coin) == _activeCoins.end()) _activeCoins.push_back(&coin);
}

void CoinMultiplierUpdater::OnCoinDespawned(const ICoinMultiplierUpdatable& coin) {
    auto it = std::find(_activeCoins.begin(), _activeCoins.end(), &coin);
    // Erasing in place, rather than swapping with the last entry, keeps the spawn order.
    if (it != _activeCoins.end()) _activeCoins.erase(it);
}

void CoinMultiplierUpdater::OnCoinMultiplierPowerupStateChanged(Powerup::State newState, Powerup::State oldState) {
    if (newState != Powerup::State::Inactive && oldState == Powerup::State::Inactive) {
        // Set before the wave starts, because the wave reads this member, and coins that spawn
        // during the wave take the new level from it as well.
        _currentMultiplierCount = _coinMultiplierPowerup->count();
        StopWave();
        _currentAnimationRoutine = Core::App::RoutineUtil::StartRoutine(StartMultiplier());
    } else if (newState == Powerup::State::Inactive) {
        _currentMultiplierCount = 0;
        StopWave();
        _currentAnimationRoutine = Core::App::RoutineUtil::StartRoutine(StopMultiplier());
    }
}

void CoinMultiplierUpdater::StopWave() {
    if (_currentAnimationRoutine) Core::App::RoutineUtil::StopRoutine(_currentAnimationRoutine);
    _currentAnimationRoutine = Engine::RoutineHandle();
}

std::vector<ICoinMultiplierUpdatable*> CoinMultiplierUpdater::GetCoinsToAnimate() const {
    const float runnerZ = _context.runnerWorldZ();
    std::vector<ICoinMultiplierUpdatable*> result;
    for (ICoinMultiplierUpdatable* coin : _activeCoins) {
        const float z = DepthOf(*coin);
        // For a runner at z 50, coins at 51 and 149 are in, while coins at 50 and 150 are out and
        // switch without animation.
        if (z > runnerZ && z < runnerZ + WindowLength) result.push_back(coin);
    }
    return result;
}

int CoinMultiplierUpdater::CompareCoinDepth(const ICoinMultiplierUpdatable& a, const ICoinMultiplierUpdatable& b) {
    const float za = DepthOf(a), zb = DepthOf(b);
    // The tolerance grows with depth, to about 0.001 at z 1000. The tiny floor matters at z 0:
    // with a tolerance of 0, two equal depths would fail the test below and each would rank before
    // the other.
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(za), std::fabs(zb)), 8.0f * std::numeric_limits<float>::denorm_min());
    if (std::fabs(za - zb) < tolerance) return 0;
    return za > zb ? 1 : -1;
}

Engine::Routine CoinMultiplierUpdater::StartMultiplier() { return Wave(StartWaveDuration, StartWaveStepCap, true); }

Engine::Routine CoinMultiplierUpdater::StopMultiplier() { return Wave(StopWaveDuration, StopWaveStepCap, false); }

Engine::Routine CoinMultiplierUpdater::Wave(float k, float stepCap, bool starting) {
    std::vector<ICoinMultiplierUpdatable*> animate = GetCoinsToAnimate();
    for (ICoinMultiplierUpdatable* coin : _activeCoins)
        if (std::find(animate.begin(), animate.end(), coin) == animate.end())
            coin->SetMultiplicationLevel(static_cast<float>(_currentMultiplierCount));
    if (animate.empty()) co_return;
    // A stable sort leaves coins at equal depth in spawn order.
    std::stable_sort(animate.begin(), animate.end(),
                     [](const ICoinMultiplierUpdatable* a, const ICoinMultiplierUpdatable* b) {
                         return CompareCoinDepth(*a, *b) < 0;
                     });
    float previous = 0.0f;
    for (ICoinMultiplierUpdatable* coin : animate) {
        const float s = _context.normalizedSpeed();
        // Speed and end depths are read again for each coin, as they may change during a wait. The
        // first and last coins are read even after a despawn, so the coin objects must outlive the
        // wave.
        const float z0 = DepthOf(*animate.front()), zN = DepthOf(*animate.back());
        // Every coin at one depth starts at once.
        const float progress = zN > z0 ? std::clamp((DepthOf(*coin) - z0) / (zN - z0), 0.0f, 1.0f) : 0.0f;
        // With K 2.5, s 1 and coins at z 10, 50 and 90, progress is 0, 0.5 and 1 and the eased
        // targets are 0, 1.875 and 2.5. At half the speed the targets are four times as long.
        const float target = k / (s * s) * Core::Util::Easings::QuadraticEaseOut(progress);
        if (target < 0.0f) Engine::Console::LogWarning(Engine::Format("wait is negative {0} ", target));
        const float step = std::clamp(target - previous, 0.0f, stepCap);
        // In that example the second coin does not wait, since previous is still 0, and the third
        // waits 0.2, its increment of 0.625 being capped.
        if (previous > 0.0f) co_yield GameTimeWait(_context, _context.gameTime() + step * _context.gameTimeScale());
        // Keeps the uncapped target, so time cut off by the cap is not made up by later coins. It
        // is set before the despawn check, so a skipped coin does not lengthen the next step.
        previous = target;
        // A coin despawned during the wave takes the level at its next spawn.
        if (std::find(_activeCoins.begin(), _activeCoins.end(), coin) == _activeCoins.end()) continue;
        if (starting) coin->PowerUpStartAnimation(_currentMultiplierCount);
        else coin->PowerUpEndAnimation(_currentMultiplierCount);
    }
}

} // namespace Vellgate::Interactables
