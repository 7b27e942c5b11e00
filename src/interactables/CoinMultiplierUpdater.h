#pragma once
// Switches the coins on the track when the coin multiplier starts and
// ends, owned by the level. Between Enable and Disable it follows the
// spawns and despawns of coins and five-coins (a coin spawned meanwhile
// takes the current level at once) and the powerup's state changes: a
// start (from Inactive) applies the powerup's count with a start wave
// (K 2.5, step cap 0.2 s), an end (from any state) applies 0 with a stop
// wave (K 2.0, step cap 0.1 s); pause and resume change nothing. A new wave
// stops the running one where it is.
//
// A wave: coins outside (runner z, runner z + 100) switch at once; the
// rest, nearest first, start their animation one after the other, coin c
// at K / s^2 x QuadraticEaseOut((z(c) - z0) / (zN - z0)) seconds of target
// time (s the normalized speed; all at once when zN = z0), each wait being
// the increment over the previous coin, clamped to [0, cap], as game time
// advanced by step x the game time scale. The first two coins start
// together. The waves run on the global routine runner.
//
// Logs "wait is negative {0} " to the console for a negative target (only
// a negative constant gives one).

#include "engine/base/Subscription.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "interactables/Powerup.h"

#include <vector>

namespace Vellgate::Interactables {

class CoinMultiplierPowerup;
class ICoinMultiplierContext;
class ICoinMultiplierUpdatable;
class PowerupHandler;

class CoinMultiplierUpdater {
public:
    static constexpr float WindowLength = 100.0f;
    static constexpr float StartWaveDuration = 2.5f;
    static constexpr float StartWaveStepCap = 0.2f;
    static constexpr float StopWaveDuration = 2.0f;
    static constexpr float StopWaveStepCap = 0.1f;

    // Without a coin multiplier in the handler the coins stay at level 0.
    CoinMultiplierUpdater(ICoinMultiplierContext& context, PowerupHandler& powerupHandler);
    ~CoinMultiplierUpdater();
    CoinMultiplierUpdater(const CoinMultiplierUpdater&) = delete;
    CoinMultiplierUpdater& operator=(const CoinMultiplierUpdater&) = delete;

    void Enable();
    void Disable();

    // The tracked coins strictly between the runner's z and 100 ahead.
    std::vector<ICoinMultiplierUpdatable*> GetCoinsToAnimate() const;
    // 0 for approximately equal depths, else 1 when a lies deeper, else -1.
    static int CompareCoinDepth(const ICoinMultiplierUpdatable& a, const ICoinMultiplierUpdatable& b);

    Engine::Routine StartMultiplier();
    Engine::Routine StopMultiplier();
    // The wave with its own constant and step cap (the two above use theirs).
    Engine::Routine Wave(float k, float stepCap, bool starting);

    int currentMultiplierCount() const { return _currentMultiplierCount; }
    int activeCoinCount() const { return static_cast<int>(_activeCoins.size()); }
    bool waveRunning() const;

private:
    void OnCoinSpawned(ICoinMultiplierUpdatable& coin);
    void OnCoinDespawned(const ICoinMultiplierUpdatable& coin);
    void OnCoinMultiplierPowerupStateChanged(Powerup::State newState, Powerup::State oldState);
    void StopWave();

    ICoinMultiplierContext& _context;
    CoinMultiplierPowerup* _coinMultiplierPowerup = nullptr;
    // In spawn order, so a wave treats coins at one depth in a fixed order.
    std::vector<ICoinMultiplierUpdatable*> _activeCoins;
    int _currentMultiplierCount = 0;
    Engine::RoutineHandle _currentAnimationRoutine;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace Vellgate::Interactables
