/*
 * Takes a cell out of the shop by deactivating its scene object, which leaves the cell itself in
 * existence.
 */
#include "shop/views/InAppCell.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Vellgate::Shop::Views {

void InAppCell::Disable() { sceneObject()->SetActive(false); }

void InAppCell::Reflect(Engine::TypeBuilder<InAppCell>& t) { t.Name("InAppCell").Base<Engine::Behaviour>(); }

} // namespace Vellgate::Shop::Views
