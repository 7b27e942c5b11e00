/*
 * Turns the powerup flag in the talent's data into the score bonus class closed over that powerup.
 * The data check and the effect creation use the same visitor and so accept the same flags; the
 * first reports a bad one as text, the second throws. InitializeType sets one handler provider for
 * the whole type, which has to be in place before an effect is built.
 */
#include "crew/PowerupScoreMultiplierTalent.h"

#include "crew/IBonusEffectPowerups.h"
#include "crew/PowerupScoreMultiplierBonusEffect.h"
#include "crew/TypeServiceOf.h"
#include "engine/base/Errors.h"
#include "engine/base/InvariantNumber.h"
#include "engine/reflect/EnumInfo.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Crew {

namespace {

using Handler = TypeServiceOf<PowerupScoreMultiplierTalent, IBonusEffectPowerups>;

// The flag's name as the interactables register it; its number when the
// registry does not know it.
std::string PowerupTypeName(Interactables::PowerupType powerup) {
    const auto value = static_cast<std::int32_t>(powerup);
    const Engine::EnumInfo* names = Engine::TypeRegistry::Default().Get<Interactables::PowerupType>().enumInfo();
    // A combined flag such as 3, if it has no entry of its own, comes out as "3".
    const Engine::EnumInfo::Entry* entry = names ? names->FindByValue(value) : nullptr;
    return entry ? entry->name : Engine::InvariantNumber::ToString(value);
}

} // namespace

std::optional<std::string> PowerupScoreMultiplierTalent::DataProblem() const {
    // The empty visitor only tests membership: ScoreBoost (8) is a duration powerup but not one of
    // these five, so it gets the message.
    if (VisitScoreMultiplierPowerup(_powerup, [](auto) {})) return std::nullopt;
    return "_powerup " + PowerupTypeName(_powerup) +
           " is not supported (only CoinMagnet, CoinMultiplier, DoubleJump, DroneRide and SlowFall)";
}

std::unique_ptr<IBonusEffect> PowerupScoreMultiplierTalent::CreateBonusEffect() {
    std::unique_ptr<IBonusEffect> effect;
    // The tag argument turns the runtime flag into a compile-time class: flag 4 builds the
    // DoubleJumpPowerup effect.
    const bool known = VisitScoreMultiplierPowerup(_powerup, [&]<class TPowerup>(std::type_identity<TPowerup>) {
        effect = std::make_unique<PowerupScoreMultiplierBonusEffect<TPowerup>>(_scoreMultiplierIncreaseFraction,
                                                                               Handler::Current(), id());
    });
    if (!known) throw Engine::ArgumentOutOfRangeError("_powerup", PowerupTypeName(_powerup) + " is not supported");
    return effect;
}

void PowerupScoreMultiplierTalent::InitializeType(Engine::Provider<IBonusEffectPowerups> powerupHandler) {
    Handler::Set(std::move(powerupHandler));
}

void PowerupScoreMultiplierTalent::ResetTypeForTests() { Handler::Set({}); }

} // namespace Vellgate::Crew
