#pragma once
// Keeps a component (anything with an enabled switch) enabled exactly while
// its canvases can be seen.

#include "ui/core/CanvasVisibilityTracker.h"

#include <memory>

namespace Engine {
class CloneMap;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {

class CanvasVisibilityTrackerComponent : public CanvasVisibilityTracker {
public:
    Engine::Behaviour* _trackComponent = nullptr;

    static void Reflect(Engine::TypeBuilder<CanvasVisibilityTrackerComponent>& t);
    std::unique_ptr<Engine::Component> Clone() const override;
    void OnCloned(const Engine::CloneMap& map) override;

protected:
    void SetTrackObjectActive(bool active) override;
};

} // namespace Vellgate::UI::Core
