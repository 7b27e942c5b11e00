/*
 * Forwards the intro's calls through the stored pointer, which the constructor takes from a
 * reference, so no method here checks it for null.
 */
#include "run/guard/CharacterFollowerGuardIntro.h"

#include "run/guard/CharacterFollowerGuard.h"

namespace Vellgate::Run::Guard {

void CharacterFollowerGuardIntro::StartIntroSequence() { _guard->StartIntroSequence(); }
void CharacterFollowerGuardIntro::ToggleVisuals(bool show) { _guard->ToggleVisuals(show); }
void CharacterFollowerGuardIntro::DisableGuard() { _guard->DisableGuard(); }
void CharacterFollowerGuardIntro::BeginFollow() { _guard->BeginFollow(); }

} // namespace Vellgate::Run::Guard
