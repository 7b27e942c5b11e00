#pragma once
// The slide-ins waiting to be shown, by name, oldest first. Least form:
// features enqueue; the main menu's presenter takes them when it lands.
// Main thread only.

#include "engine/base/Event.h"

#include <deque>
#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::UI::Menu {

class SlideInRegistry {
public:
    void Enqueue(std::string slideIn) {
        _queued.push_back(slideIn);
        _enqueued.Publish(slideIn);
    }
    const std::deque<std::string>& queued() const { return _queued; }
    Engine::EventView<const std::string&> enqueued() { return _enqueued.view(); }

    static void Reflect(Engine::TypeBuilder<SlideInRegistry>& t);

private:
    std::deque<std::string> _queued;
    Engine::Event<const std::string&> _enqueued;
};

} // namespace Vellgate::UI::Menu
