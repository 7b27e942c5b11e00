/*
 * Registers both private bounds with the engine's reflection under their stored names.
 */
#include "core/util/Range.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Core::Util {

void Range::Reflect(Engine::TypeBuilder<Range>& t) {
    t.Name("Range").Field("_minimum", &Range::_minimum).Field("_maximum", &Range::_maximum);
}

} // namespace Vellgate::Core::Util
