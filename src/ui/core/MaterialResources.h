#pragma once
// The UI's own materials: the two-pass blur of the screenshot behind
// popups, named by its shader ("UI/Blur": pass 1 blurs across, pass 0 down).

#include <memory>
#include <string>

namespace Engine {
class Material;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {

class MaterialResources {
public:
    std::string _blurMaterial = "UI/Blur";

    // Made from the shader name on first use.
    const Engine::Material& blurMaterial();

    static void Reflect(Engine::TypeBuilder<MaterialResources>& t);

private:
    std::shared_ptr<Engine::Material> _blur;
};

} // namespace Vellgate::UI::Core
