#pragma once
// Switches the listed components off one frame after it starts, so layouts
// among them place their children at their own start and then stop.

#include "engine/routines/Routine.h"
#include "engine/scene/Behaviour.h"

#include <vector>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::UI::Core {

class DisableComponents : public Engine::Behaviour {
public:
    std::vector<Engine::Behaviour*> _components;

    static void Reflect(Engine::TypeBuilder<DisableComponents>& t);
    std::unique_ptr<Engine::Component> Clone() const override;

protected:
    void Start() override;

private:
    Engine::Routine ExecuteNextFrame();
    void DisableLayout();
};

} // namespace Vellgate::UI::Core
