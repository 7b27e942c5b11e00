#pragma once
// The slide-ins waiting to be shown, by name, oldest first, each with the
// payload it is to show (none for the slide-ins that take none). Least
// form: features enqueue; the main menu's presenter takes them when it
// lands. Main thread only.

#include "engine/base/Event.h"

#include <any>
#include <deque>
#include <string>
#include <utility>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::UI::Menu {

// messageSlideIn: shown as its title and subtitle.
struct MessageSlideInPayload {
    std::string title;
    std::string message;
};

// piggyBankNoticeSlideIn: the full text when full, else the ready one.
struct PiggyBankNoticeSlideInPayload {
    bool isFull = false;
};

class SlideInRegistry {
public:
    struct Entry {
        std::string name;
        // Empty for a slide-in without payload.
        std::any payload;
    };

    void Enqueue(std::string slideIn) { Enqueue(std::move(slideIn), std::any()); }
    void Enqueue(std::string slideIn, std::any payload) {
        _queued.push_back(slideIn);
        _entries.push_back({slideIn, std::move(payload)});
        _enqueued.Publish(slideIn);
    }
    // The names, oldest first.
    const std::deque<std::string>& queued() const { return _queued; }
    // The same entries with their payloads.
    const std::deque<Entry>& entries() const { return _entries; }
    Engine::EventView<const std::string&> enqueued() { return _enqueued.view(); }

    static void Reflect(Engine::TypeBuilder<SlideInRegistry>& t);

private:
    std::deque<std::string> _queued;
    std::deque<Entry> _entries;
    Engine::Event<const std::string&> _enqueued;
};

} // namespace Vellgate::UI::Menu
