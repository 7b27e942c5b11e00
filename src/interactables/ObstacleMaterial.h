#pragma once
// Designer data: a look an obstacle gives its renderers at run time (a
// drone's hovering and moving bodies and freight): a shader and a colour.
// Every renderer that takes one asset shares the one material, made on
// first use, so switching looks allocates nothing after the first time.

#include "engine/base/Color.h"

#include <memory>
#include <string>

namespace Engine {
class Material;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Interactables {

class ObstacleMaterial {
public:
    std::string _shader = "Standard";
    Engine::Color _color = Engine::Color(1.0f, 1.0f, 1.0f, 1.0f);

    const std::shared_ptr<Engine::Material>& material() const;

    static void Reflect(Engine::TypeBuilder<ObstacleMaterial>& t);

private:
    mutable std::shared_ptr<Engine::Material> _material;
};

} // namespace Vellgate::Interactables
