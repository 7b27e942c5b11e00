/*
 * Turns a customisation's entries into keyword switches on one material.
 */
#include "level/art/MaterialCustomizedPoolObject.h"

#include "engine/render/Material.h"

namespace Vellgate::Level::Art {

void MaterialCustomizedPoolObject::ApplyCustomizationToMaterial(Engine::Material& material,
                                                                const MaterialCustomization& customization) const {
    // Entries (A, on), (A, off) leave A disabled. Keywords not listed keep their state, so a
    // reused material may still carry those of an earlier customisation.
    for (const ShaderKeywordCustomization& entry : customization.keywords())
        ApplyKeyword(material, entry.keyword(), entry.enable());
}

void MaterialCustomizedPoolObject::ApplyKeyword(Engine::Material& material, std::string_view keyword,
                                                bool enable) const {
    if (enable) material.EnableKeyword(keyword);
    else material.DisableKeyword(keyword);
}

} // namespace Vellgate::Level::Art
