#pragma once
// Splits its element into equal cells along one axis, one per active
// child, spacing apart: left to right, or bottom to top when not
// horizontal. Acts only on Align(once) (and, unless once, again on the
// next frame). Without active children nothing changes.

#include "engine/scene/Behaviour.h"

#include <vector>

namespace Engine {
class RectTransform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {

class FitChildrenInRect : public Engine::Behaviour {
public:
    float _spacing = 0.0f;
    bool _horizontal = true;

    FitChildrenInRect() = default;
    FitChildrenInRect(const FitChildrenInRect& other)
        : Engine::Behaviour(other), _spacing(other._spacing), _horizontal(other._horizontal) {}

    void Align(bool once);

    static void Reflect(Engine::TypeBuilder<FitChildrenInRect>& t);

private:
    void InternalAlign();

    Engine::RectTransform* _rectTransform = nullptr;
    // Refilled at every alignment; kept to reuse its storage.
    std::vector<Engine::RectTransform*> _children;
};

} // namespace Vellgate::UI::Core
