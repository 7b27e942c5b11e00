/*
 * Describes the daily surprise service to reflection by name and as an implementation of its
 * interface.
 */
#include "liveops/progression/DailySurpriseService.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::LiveOps::Progression {

void DailySurpriseService::Reflect(Engine::TypeBuilder<DailySurpriseService>& t) {
    t.Name("DailySurpriseService").Implements<IDailySurpriseService>();
}

} // namespace Vellgate::LiveOps::Progression
