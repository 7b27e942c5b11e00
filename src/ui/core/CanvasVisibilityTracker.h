#pragma once
// Switches something off while it cannot be seen because a canvas above it
// is disabled (views go to the background by disabling their canvas).
// Visible means: the nearest canvas at or above the object exists, is
// enabled and active, and every canvas further up is enabled. On enable
// the stored visibility (evaluated the first time) is applied; on a change
// of the canvases above it is applied only when it differs from the last
// one applied.

#include "engine/scene/Behaviour.h"
#include "engine/ui/ICanvasHierarchyListener.h"

#include <optional>

namespace Engine {
class Canvas;
}

namespace Vellgate::UI::Core {

class CanvasVisibilityTracker : public Engine::Behaviour, public Engine::ICanvasHierarchyListener {
public:
    void OnCanvasHierarchyChanged() override;
    std::optional<bool> lastVisible() const { return _lastVisible; }

protected:
    CanvasVisibilityTracker() = default;
    CanvasVisibilityTracker(const CanvasVisibilityTracker& other) : Engine::Behaviour(other) {}

    virtual void SetTrackObjectActive(bool active) = 0;
    void OnEnable() override;

private:
    bool IsVisible();

    Engine::Canvas* _baseCanvas = nullptr;
    std::optional<bool> _lastVisible;
};

} // namespace Vellgate::UI::Core
