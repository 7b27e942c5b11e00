/*
 * Gives the reflection builder the class's name and the interface it implements; it lists no
 * fields.
 */
#include "shop/PartnerNetworkSettingsUnsupported.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Shop {

void PartnerNetworkSettingsUnsupported::Reflect(Engine::TypeBuilder<PartnerNetworkSettingsUnsupported>& t) {
    t.Name("PartnerNetworkSettingsUnsupported").Implements<IPartnerNetworkSettings>();
}

} // namespace Vellgate::Shop
