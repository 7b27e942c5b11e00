#pragma once
// The ten powerups for the whole application: bound to each run (the
// composition root forwards the run's start and end), updated every frame
// while the run makes progress (Active ones only), and kept apart by the
// pausing matrix: an Active powerup pauses those it influences, which
// resume once none of their influencers is Active. At the start of a run in
// the endless mode every infinite powerup starts (origin Infinite).
//
// Iteration order everywhere is the name map's: coin magnet, coin
// multiplier, score boost, double jump, shield, drone ride, slow fall,
// speed suit, power gloves, micro mission. Names ignore case.
//
// PauseAllActivePowerups suspends the matrix (death, rewind start);
// ResumeAllActivePowerups applies it to each resume (revive, rewind end).
//
// Fails: TryGetPowerup with an empty name logs "TryGetPowerup: powerupName
// was null or empty" at error level and fails; TryGetPowerup<T> of a
// powerup that is not a T throws InvalidCastError.

#include "crew/IBonusEffectPowerups.h"
#include "engine/base/AsciiText.h"
#include "engine/base/Errors.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vellgate::Core::Logging {
class Log;
}

namespace Vellgate::Run {
class IRun;
}

namespace Vellgate::Interactables {

class CoinMagnetPowerup;
class CoinMultiplierPowerup;
class DoubleJumpPowerup;
class DroneRidePowerup;
class MicroMissionPowerup;
class PowerGlovesPowerup;
class Powerup;
class PowerupData;
class ScoreBoostPowerup;
class ShieldPowerup;
class SlowFallPowerup;
class SpeedSuitPowerup;

class PowerupHandler final : public Crew::IBonusEffectPowerups {
public:
    struct Powerups {
        std::shared_ptr<CoinMagnetPowerup> coinMagnet{};
        std::shared_ptr<CoinMultiplierPowerup> coinMultiplier{};
        std::shared_ptr<ScoreBoostPowerup> scoreBoost{};
        std::shared_ptr<DoubleJumpPowerup> doubleJump{};
        std::shared_ptr<ShieldPowerup> shield{};
        std::shared_ptr<DroneRidePowerup> droneRide{};
        std::shared_ptr<SlowFallPowerup> slowFall{};
        std::shared_ptr<SpeedSuitPowerup> speedSuit{};
        std::shared_ptr<PowerGlovesPowerup> powerGloves{};
        std::shared_ptr<MicroMissionPowerup> microMission{};
    };

    // No powerups: the runner's and the tests' empty handler.
    PowerupHandler();
    // A missing powerup is skipped; without data no powerup pauses another.
    PowerupHandler(Powerups powerups, std::shared_ptr<const PowerupData> powerupData);
    ~PowerupHandler();
    PowerupHandler(const PowerupHandler&) = delete;
    PowerupHandler& operator=(const PowerupHandler&) = delete;

    CoinMagnetPowerup* coinMagnetPowerup() const { return _fields.coinMagnet.get(); }
    CoinMultiplierPowerup* coinMultiplierPowerup() const { return _fields.coinMultiplier.get(); }
    ScoreBoostPowerup* scoreBoostPowerup() const { return _fields.scoreBoost.get(); }
    DoubleJumpPowerup* doubleJumpPowerup() const { return _fields.doubleJump.get(); }
    ShieldPowerup* shieldPowerup() const { return _fields.shield.get(); }
    DroneRidePowerup* droneRidePowerup() const { return _fields.droneRide.get(); }
    SlowFallPowerup* slowFallPowerup() const { return _fields.slowFall.get(); }
    SpeedSuitPowerup* speedSuitPowerup() const { return _fields.speedSuit.get(); }
    PowerGlovesPowerup* powerGlovesPowerup() const { return _fields.powerGloves.get(); }
    MicroMissionPowerup* microMissionPowerup() const { return _fields.microMission.get(); }

    // In map order.
    const std::vector<Powerup*>& powerups() const { return _ordered; }

    // Bound to the run events by the composition root.
    void OnRunStarted(Run::IRun* run, bool isNormalRunMode);
    void OnEndRun();

    void Update(float deltaTime);
    void PauseAllActivePowerups();
    void ResumeAllActivePowerups();
    void RewindAllActivePowerups(float time);
    void EndAllPowerups();
    int Count(const std::function<bool(const Powerup&)>& predicate) const;
    Powerup* GetPowerup(const std::string& name) const;
    bool TryGetPowerup(Powerup*& powerup, const std::string& powerupName) const;
    // The powerup of that class name (any case), for the powerup score
    // bonus effects; null when there is none.
    const Crew::IBonusEffectPowerup* FindBonusEffectPowerup(std::string_view className) const override;
    template <class T>
    bool TryGetPowerup(T*& powerup) const {
        powerup = nullptr;
        Powerup* found = nullptr;
        if (!TryGetPowerup(found, T::className)) return false;
        powerup = dynamic_cast<T*>(found);
        if (!powerup) throw Engine::InvalidCastError();
        return true;
    }

private:
    void Add(const std::string& name, std::shared_ptr<Powerup> powerup);
    void OnPowerupStateChanged(Powerup& powerupChanged);

    static const std::shared_ptr<Core::Logging::Log> _log;
    Powerups _fields;
    std::map<std::string, std::shared_ptr<Powerup>, Engine::AsciiText::LessIgnoreCase> _powerups;
    std::vector<Powerup*> _ordered;
    std::shared_ptr<const PowerupData> _powerupData;
    bool _suspendPauseInfluence = false;
    bool _inPowerStateChangedHandler = false;
};

} // namespace Vellgate::Interactables
