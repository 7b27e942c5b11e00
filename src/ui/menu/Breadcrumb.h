#pragma once
// A badge on a button telling the player something new waits behind it.
// Least form: shown while its object is active; consuming it marks it
// seen and hides it. The breadcrumb system decides when badges show.

#include "engine/scene/Behaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::UI::Menu {

class Breadcrumb : public Engine::Behaviour {
public:
    bool seen() const { return _seen; }
    // Marks the badge shown now as seen; a hidden badge stays as it is.
    void ConsumeActiveBreadcrumb();

    static void Reflect(Engine::TypeBuilder<Breadcrumb>& t);

private:
    bool _seen = false;
};

} // namespace Vellgate::UI::Menu
