/*
 * Answers the bonus effects' two questions about the runner by looking up the current run anew
 * each time, so no pointer to a run is kept between calls.
 */
#include "run/BonusEffectRun.h"

#include "run/IRunProvider.h"
#include "run/Run.h"
#include "run/character/CollisionType.h"
#include "run/character/ICharacter.h"
#include "run/level/ILevel.h"

namespace Vellgate::Run {

// The crew names the lanes by value only; they must be these.
static_assert(Crew::BonusEffectLanes::Left == Character::Lane::Left);
static_assert(Crew::BonusEffectLanes::Center == Character::Lane::Center);
static_assert(Crew::BonusEffectLanes::Right == Character::Lane::Right);

namespace {

// An empty function, a null provider and a provider without a run all come out as null.
Run* CurrentRun(const std::function<IRunProvider*()>& runs) {
    IRunProvider* provider = runs ? runs() : nullptr;
    return provider ? provider->GetCurrentRun() : nullptr;
}

} // namespace

bool BonusEffectRun::IsRunnerAirborne() const {
    const Run* run = CurrentRun(_runs);
    const Character::ICharacter* runner = run ? run->character() : nullptr;
    // A run without a character answers false, the same as a grounded runner.
    return runner && !runner->isGrounded();
}

bool BonusEffectRun::IsRunnerInLane(Character::Lane lane) const {
    const Run* run = CurrentRun(_runs);
    const Level::ILevel* level = run ? run->level() : nullptr;
    return level && level->currentLane() == lane;
}

} // namespace Vellgate::Run
