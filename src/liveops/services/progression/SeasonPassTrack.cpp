/*
 * Binds the track's one field, its list of entries, under the content name "_rewards".
 */
#include "liveops/services/progression/SeasonPassTrack.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::LiveOps::Progression {

void SeasonPassTrack::Reflect(Engine::TypeBuilder<SeasonPassTrack>& t) {
    t.Name("SeasonPassTrack").Field("_rewards", &SeasonPassTrack::_rewards);
}

} // namespace Vellgate::LiveOps::Progression
