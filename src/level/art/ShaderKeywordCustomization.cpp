/*
 * Registers the keyword and its enable flag for reflection, under strings that repeat the member
 * names.
 */
#include "level/art/ShaderKeywordCustomization.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Level::Art {

void ShaderKeywordCustomization::Reflect(Engine::TypeBuilder<ShaderKeywordCustomization>& t) {
    t.Name("ShaderKeywordCustomization")
        .Field("_keyword", &ShaderKeywordCustomization::_keyword)
        .Field("_enable", &ShaderKeywordCustomization::_enable);
}

} // namespace Vellgate::Level::Art
