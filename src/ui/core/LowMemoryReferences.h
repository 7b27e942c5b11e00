#pragma once
// On the UI root: the canvas and rich-text label of a memory read-out. The
// game shows none: the low-memory trigger destroys this object when it is
// made, so the references only name where a read-out would go.

#include "engine/scene/Behaviour.h"

namespace Engine {
class Canvas;
class CloneMap;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {

class LowMemoryReferences : public Engine::Behaviour {
public:
    LowMemoryReferences() = default;
    // A copy (an instantiated template) takes the designer data only.
    LowMemoryReferences(const LowMemoryReferences& other)
        : Engine::Behaviour(other), _canvas(other._canvas), _memoryLabel(other._memoryLabel) {}

    Engine::Canvas* _canvas = nullptr;
    Engine::Label* _memoryLabel = nullptr;

    Engine::Canvas* canvas() const { return _canvas; }
    Engine::Label* memoryLabel() const { return _memoryLabel; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<LowMemoryReferences>& t);
};

} // namespace Vellgate::UI::Core
