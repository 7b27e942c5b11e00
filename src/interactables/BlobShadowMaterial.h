#pragma once
// Designer data: the look of obstacles' blob shadows. Every shadow of one
// asset starts from the same shared material (made once, on first use) and
// fades its own copy of it through "_FadeMultiplier".

#include "engine/base/Color.h"

#include <memory>
#include <string>

namespace Engine {
class Material;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Interactables {

class BlobShadowMaterial {
public:
    std::string _shader = "Projector";
    Engine::Color _color = Engine::Color(0.0f, 0.0f, 0.0f, 0.5f);

    const std::shared_ptr<Engine::Material>& material() const;

    static void Reflect(Engine::TypeBuilder<BlobShadowMaterial>& t);

private:
    mutable std::shared_ptr<Engine::Material> _material;
};

} // namespace Vellgate::Interactables
