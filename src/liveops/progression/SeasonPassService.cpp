#include "liveops/progression/SeasonPassService.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::LiveOps::Progression {

void SeasonPassService::Reflect(Engine::TypeBuilder<SeasonPassService>& t) {
    t.Name("SeasonPassService").Implements<ISeasonPassService>();
}

} // namespace Vellgate::LiveOps::Progression
