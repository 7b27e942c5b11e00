/*
 * Describes the keyword list, which lets a spawner's customisation be stored as part of its
 * fields.
 */
#include "level/art/MaterialCustomization.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Level::Art {

void MaterialCustomization::Reflect(Engine::TypeBuilder<MaterialCustomization>& t) {
    t.Name("MaterialCustomization").Field("_keywords", &MaterialCustomization::_keywords);
}

} // namespace Vellgate::Level::Art
