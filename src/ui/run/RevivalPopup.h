#pragma once
// The popup that offers a revive after a death: free, paid with an ad, or
// paid with keys (reviveCost). Least form without graphics: it answers from
// a script. Opening it puts it on the UI system's popup stack; when the
// script holds an answer it takes the first one and closes at once,
// otherwise it stays open until Answer is called. Closed without an answer
// (the back key, CloseCurrentPopup) it reports a death by time-out. onHid
// runs once per opening, after the popup has left the stack.

#include "ui/core/View.h"

#include <deque>
#include <functional>
#include <optional>

namespace Vellgate::UI::Core {
class IUISystem;
}

namespace Vellgate::UI::Run {

enum class RevivalType { AdRevive = 0, ChipRevive = 1, FreeRevive = 2, TimeoutDeath = 3, FastDeath = 4 };

class RevivalPopup : public Core::View {
public:
    struct Result {
        bool didRevive = false;
        RevivalType revivalType = RevivalType::TimeoutDeath;
        bool reviveWithAdOption = false;
    };
    struct Payload {
        int reviveCost = 0;
        std::function<void(const Result&)> onHid;
    };

    void Open(Core::IUISystem& ui, Payload payload);
    // Closes the open popup with this answer; nothing when it is not open.
    void Answer(const Result& result);
    void OnClosedAsPopup() override;

    bool isOpen() const { return _open; }
    int lastReviveCost() const { return _lastReviveCost; }
    int timesOpened() const { return _timesOpened; }

    // Answers given, in order, to the next openings.
    std::deque<Result> script;

private:
    Core::IUISystem* _ui = nullptr;
    Payload _payload;
    std::optional<Result> _answer;
    bool _open = false;
    int _lastReviveCost = 0;
    int _timesOpened = 0;
};

} // namespace Vellgate::UI::Run
