/*
 * Calls the stored track supplier when one is set, otherwise returns default-constructed Tracks.
 */
#include "liveops/progression/SeasonInfo.h"

#include "liveops/services/progression/SeasonPassReward.h"

namespace Vellgate::LiveOps::Progression {

SeasonInfo::Tracks SeasonInfo::seasonTracks() const { return _tracks ? _tracks() : Tracks(); }

} // namespace Vellgate::LiveOps::Progression
