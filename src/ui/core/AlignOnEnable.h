#pragma once
// Places its layout's children again one frame after each enabling (once
// the elements enabled with it have their sizes); dropped when the element
// is deactivated before that frame.

#include "engine/routines/Routine.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::UI::Core {

class BaseLayout;

class AlignOnEnable : public Engine::Behaviour {
public:
    BaseLayout* _layout = nullptr;

    static void Reflect(Engine::TypeBuilder<AlignOnEnable>& t);
    std::unique_ptr<Engine::Component> Clone() const override;

protected:
    void OnEnable() override;

private:
    Engine::Routine DelayedAlign();
};

} // namespace Vellgate::UI::Core
