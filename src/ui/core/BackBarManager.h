#pragma once
// The bar with the back button at the bottom of the UI root. Least form:
// it is shown or hidden at once (the slide comes with its art) and counts
// the requests, so the UI system's choices can be followed.

#include "engine/scene/Behaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::UI::Core {

class BackBarManager : public Engine::Behaviour {
public:
    void ShowBar(bool instant);
    void HideBar(bool instant);
    bool isShown() const { return _shown; }
    // The last request was animated.
    bool lastAnimated() const { return _lastAnimated; }

    static void Reflect(Engine::TypeBuilder<BackBarManager>& t);

private:
    bool _shown = false;
    bool _lastAnimated = false;
};

} // namespace Vellgate::UI::Core
