#pragma once
// A pooled object customised through the shader keywords of a material.

#include "level/art/CustomizablePooledSceneObject.h"
#include "level/art/MaterialCustomization.h"

#include <string_view>

namespace Engine {
class Material;
}

namespace Vellgate::Level::Art {

class MaterialCustomizedPoolObject : public CustomizablePooledSceneObject<MaterialCustomization> {
public:
    // Applies every keyword entry in order.
    void ApplyCustomizationToMaterial(Engine::Material& material, const MaterialCustomization& customization) const;
    void ApplyKeyword(Engine::Material& material, std::string_view keyword, bool enable) const;

protected:
    MaterialCustomizedPoolObject() = default;
    MaterialCustomizedPoolObject(const MaterialCustomizedPoolObject&) = default;
};

} // namespace Vellgate::Level::Art
