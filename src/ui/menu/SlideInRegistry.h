#pragma once
// The features' way to a slide-in by its name (a property of the UI
// system's slide-in registry, SlideInResources) with the payload it is to
// show (none for the slide-ins that take none). Each Enqueue is handed on
// at once to that view's Enqueue, so the UI system's slide-in queue is the
// only queue: shown one at a time, in order, waiting while blocked. The
// registry keeps the entries it was given, oldest first, as a record.
//
// Fails: without the view services (no UI yet) an entry is only recorded;
// a name the slide-in registry does not declare, one without a view class
// or template, and a payload slide-in given no payload (or one of another
// type) are logged and skipped, never thrown. Main thread only.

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

// bonusEventCompletedSlideIn: the text of the event's title key.
struct BonusEventCompletedSlideInPayload {
    std::string titleKey;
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
    void Enqueue(std::string slideIn, std::any payload);
    // The names given, oldest first.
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
