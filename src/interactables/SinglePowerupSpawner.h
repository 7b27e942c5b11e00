#pragma once
// A powerup spawner of one fixed pickup type. The ordinary and unskippable
// types spawn only while their powerup allows spawning and no running
// powerup blocks it; the shortened and keycard types always spawn. It
// ignores the world, the micro missions, connections and weights. When an
// infinite period of its powerup starts, its pickup is taken away.
//
// Fails: a spawn type outside the table throws ArgumentOutOfRangeError.

#include "interactables/AbstractPowerupSpawner.h"

#include <cstdint>

namespace Vellgate::Interactables {

class SinglePowerupSpawner : public AbstractPowerupSpawner {
public:
    enum class SpawnType : std::int32_t {
        CoinMagnet = 0,
        ScoreBoost = 1,
        CoinMultiplier = 2,
        DoubleJump = 3,
        Keycard = 4,
        SpeedSuit = 5,
        PowerGlove = 6,
        SlowFall = 7,
        Shield = 8,
        DroneRide = 9,
        ShortenedPowerGlove = 10,
        ShortenedSpeedSuit = 11,
        ShortenedSlowFall = 12,
        MicroMission = 13,
        UnskippablePowerGlove = 14,
        UnskippableSlowFall = 15,
        UnskippableDoubleJump = 16,
    };

    SinglePowerupSpawner() = default;
    SinglePowerupSpawner(const SinglePowerupSpawner&) = default;

    std::string spawnerName() const override;
    void InfiniteDurationActivation(const std::string& powerupName) override;

    SpawnType _spawnType = SpawnType::CoinMagnet;

    static void Reflect(Engine::TypeBuilder<SinglePowerupSpawner>& t);

protected:
    SpawnMethod GetSpawnDelegate() override;

private:
    SpawnMethod IfSpawnable(PowerupType type, SpawnMethod method);
};

template <class Builder>
void ReflectSinglePowerupSpawnType(Builder& t) {
    using S = SinglePowerupSpawner::SpawnType;
    t.Name("SinglePowerupSpawner.SpawnType")
        .Value("CoinMagnet", S::CoinMagnet)
        .Value("ScoreBoost", S::ScoreBoost)
        .Value("CoinMultiplier", S::CoinMultiplier)
        .Value("DoubleJump", S::DoubleJump)
        .Value("Keycard", S::Keycard)
        .Value("SpeedSuit", S::SpeedSuit)
        .Value("PowerGlove", S::PowerGlove)
        .Value("SlowFall", S::SlowFall)
        .Value("Shield", S::Shield)
        .Value("DroneRide", S::DroneRide)
        .Value("ShortenedPowerGlove", S::ShortenedPowerGlove)
        .Value("ShortenedSpeedSuit", S::ShortenedSpeedSuit)
        .Value("ShortenedSlowFall", S::ShortenedSlowFall)
        .Value("MicroMission", S::MicroMission)
        .Value("UnskippablePowerGlove", S::UnskippablePowerGlove)
        .Value("UnskippableSlowFall", S::UnskippableSlowFall)
        .Value("UnskippableDoubleJump", S::UnskippableDoubleJump);
}

} // namespace Vellgate::Interactables
