#pragma once
// One tab of a tab collection: the object shown while it is active, the
// button that selects it, whether it is offered, and its switch.

#include "engine/base/Event.h"

namespace Engine {
class Button;
class SceneObject;
} // namespace Engine

namespace Vellgate::UI::Core {

class ITab {
public:
    virtual ~ITab() = default;
    virtual Engine::SceneObject* activeTab() const = 0;
    virtual Engine::Button* selectTabButton() const = 0;
    virtual bool isAvailable() const = 0;
    virtual void SetTabActive(bool active) = 0;
};

// Raised by a tab collection with its newly active tab (null for none).
using TabChangedEvent = Engine::Event<ITab*>;

} // namespace Vellgate::UI::Core
