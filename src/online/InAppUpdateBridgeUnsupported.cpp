/*
 * Gives the type builder the name and interface of the unsupported bridge, whose behaviour is
 * inline in its header.
 */
#include "online/InAppUpdateBridgeUnsupported.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Online {

void InAppUpdateBridgeUnsupported::Reflect(Engine::TypeBuilder<InAppUpdateBridgeUnsupported>& t) {
    t.Name("InAppUpdateBridgeUnsupported").Implements<IInAppUpdateBridge>();
}

} // namespace Vellgate::Online
