#pragma once
// The shader keywords a material-customised instance gets, applied in list
// order (a keyword listed twice ends as its last entry says).

#include "level/art/ShaderKeywordCustomization.h"

#include <vector>

namespace Vellgate::Level::Art {

struct MaterialCustomization {
    std::vector<ShaderKeywordCustomization> _keywords;

    const std::vector<ShaderKeywordCustomization>& keywords() const { return _keywords; }

    static void Reflect(Engine::TypeBuilder<MaterialCustomization>& t);
};

} // namespace Vellgate::Level::Art
