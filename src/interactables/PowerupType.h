/*
 * Gives each powerup kind its own bit, so one value can name a single kind or a set of them, and
 * registers the same values by name for reflection.
 */
#pragma once
// The powerups as bit flags; a powerup tutorial's key is the name of its
// value. Stored by name.

#include <cstdint>

namespace Vellgate::Interactables {

// The bit position matters beyond this enum: PowerupSpawnerData uses it as a slot index and
// PowerUpWeight::name as an array index, both for ten kinds.
enum class PowerupType : std::int32_t {
    None = 0,
    CoinMagnet = 1,
    CoinMultiplier = 2,
    DoubleJump = 4,
    ScoreBoost = 8,
    DroneRide = 16,
    SlowFall = 32,
    SpeedSuit = 64,
    PowerGloves = 128,
    Shield = 256,
    MicroMission = 512,
    // The sum of the ten bits, 1 + 2 + 4 up to 512; another kind would have to be added here too.
    All = 1023,
};

template <class Builder>
void ReflectPowerupType(Builder& t) {
    t.Name("PowerupType")
        .Flags()
        .Value("None", PowerupType::None)
        .Value("CoinMagnet", PowerupType::CoinMagnet)
        .Value("CoinMultiplier", PowerupType::CoinMultiplier)
        .Value("DoubleJump", PowerupType::DoubleJump)
        .Value("ScoreBoost", PowerupType::ScoreBoost)
        .Value("DroneRide", PowerupType::DroneRide)
        .Value("SlowFall", PowerupType::SlowFall)
        .Value("SpeedSuit", PowerupType::SpeedSuit)
        .Value("PowerGloves", PowerupType::PowerGloves)
        .Value("Shield", PowerupType::Shield)
        .Value("MicroMission", PowerupType::MicroMission)
        .Value("All", PowerupType::All);
}

} // namespace Vellgate::Interactables
