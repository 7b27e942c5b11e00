#pragma once
// Marks an object laser scanners sweep when it enters their range: its box
// is its collider's world bounds (the collider on its object, looked up on
// first use; an empty box at the object without one).

#include "engine/scene/Behaviour.h"
#include "rendering/IScannable.h"

namespace Engine {
class Collider;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Rendering {

class Scannable final : public Engine::Behaviour, public IScannable {
public:
    bool _isPriorityTarget = false;

    Engine::Bounds bounds() const override;
    bool isPriorityTarget() const override { return _isPriorityTarget; }

    static void Reflect(Engine::TypeBuilder<Scannable>& t);

private:
    mutable Engine::Collider* _collider = nullptr;
};

} // namespace Vellgate::Rendering
