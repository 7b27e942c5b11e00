#pragma once
// The powerup classes that parameterise the powerup bonus effects, with
// their class names and PowerupType flags. The crew sits below the
// interactables, so it knows these classes and the flag enumeration only by
// declaration; the interactables check at compile time that every name and
// flag here is their own.
//
// VisitDurationPowerup calls visit(std::type_identity<TPowerup>{}) for the
// duration powerup of a flag (the nine from CoinMagnet 1 to Shield 256),
// VisitScoreMultiplierPowerup for the five that score bonuses exist for
// (CoinMagnet, CoinMultiplier, DoubleJump, DroneRide, SlowFall); both
// answer false, calling nothing, for any other value (MicroMission, a
// combination, 0).

#include <cstdint>
#include <string_view>
#include <type_traits>

namespace Vellgate::Interactables {
enum class PowerupType : std::int32_t;
class CoinMagnetPowerup;
class CoinMultiplierPowerup;
class DoubleJumpPowerup;
class ScoreBoostPowerup;
class DroneRidePowerup;
class SlowFallPowerup;
class SpeedSuitPowerup;
class PowerGlovesPowerup;
class ShieldPowerup;
} // namespace Vellgate::Interactables

namespace Vellgate::Crew {

template <class TPowerup>
struct PowerupClass;

#define VG_CREW_POWERUP_CLASS(Class, Flag)                                                                             \
    template <>                                                                                                        \
    struct PowerupClass<Interactables::Class> {                                                                        \
        static constexpr std::string_view className = #Class;                                                          \
        static constexpr std::int32_t flag = Flag;                                                                     \
    };
VG_CREW_POWERUP_CLASS(CoinMagnetPowerup, 1)
VG_CREW_POWERUP_CLASS(CoinMultiplierPowerup, 2)
VG_CREW_POWERUP_CLASS(DoubleJumpPowerup, 4)
VG_CREW_POWERUP_CLASS(ScoreBoostPowerup, 8)
VG_CREW_POWERUP_CLASS(DroneRidePowerup, 16)
VG_CREW_POWERUP_CLASS(SlowFallPowerup, 32)
VG_CREW_POWERUP_CLASS(SpeedSuitPowerup, 64)
VG_CREW_POWERUP_CLASS(PowerGlovesPowerup, 128)
VG_CREW_POWERUP_CLASS(ShieldPowerup, 256)
#undef VG_CREW_POWERUP_CLASS

namespace PowerupClassesInternal {

template <class F, class TPowerup, class... TRest>
bool Visit(std::int32_t flag, F& visit) {
    if (PowerupClass<TPowerup>::flag == flag) {
        visit(std::type_identity<TPowerup>{});
        return true;
    }
    if constexpr (sizeof...(TRest) > 0) return Visit<F, TRest...>(flag, visit);
    else return false;
}

} // namespace PowerupClassesInternal

template <class F>
bool VisitDurationPowerup(Interactables::PowerupType flag, F&& visit) {
    using namespace Interactables;
    return PowerupClassesInternal::Visit<F, CoinMagnetPowerup, CoinMultiplierPowerup, DoubleJumpPowerup,
                                         ScoreBoostPowerup, DroneRidePowerup, SlowFallPowerup, SpeedSuitPowerup,
                                         PowerGlovesPowerup, ShieldPowerup>(static_cast<std::int32_t>(flag), visit);
}

template <class F>
bool VisitScoreMultiplierPowerup(Interactables::PowerupType flag, F&& visit) {
    using namespace Interactables;
    return PowerupClassesInternal::Visit<F, CoinMagnetPowerup, CoinMultiplierPowerup, DoubleJumpPowerup,
                                         DroneRidePowerup, SlowFallPowerup>(static_cast<std::int32_t>(flag), visit);
}

} // namespace Vellgate::Crew
