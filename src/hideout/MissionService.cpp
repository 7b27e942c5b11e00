/*
 * Gives the service its reflected name and registers it as an IMissionService.
 */
#include "hideout/MissionService.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Hideout {

void MissionService::Reflect(Engine::TypeBuilder<MissionService>& t) { t.Name("MissionService").Implements<IMissionService>(); }

} // namespace Vellgate::Hideout
