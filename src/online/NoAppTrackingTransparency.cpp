/*
 * Registers the promptless tracking service by name and as an IAppTrackingTransparency; its
 * behaviour is inline in the header.
 */
#include "online/NoAppTrackingTransparency.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Online {

void NoAppTrackingTransparency::Reflect(Engine::TypeBuilder<NoAppTrackingTransparency>& t) {
    t.Name("NoAppTrackingTransparency").Implements<IAppTrackingTransparency>();
}

} // namespace Vellgate::Online
