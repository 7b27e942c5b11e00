#pragma once
// The popup that offers a revive after a death (the popup registry's
// revivalPopup): free, paid with an ad, or paid with keys (reviveCost).
// Least form: its question ("RevivalPopupHeader") and two buttons, a free
// revive (_reviveForFreeButton) and giving up (_giveUpButton); either
// closes it with its answer. It also answers from a script: opening it
// puts it on the UI system's popup stack; when the script holds an answer
// it takes the first one and closes at once (or as soon as it is shown,
// while it waits for its screenshot), otherwise it stays open until a
// button, or Answer, answers it; the first answer counts. Closed without
// an answer (the back key,
// CloseCurrentPopup) it reports a death by time-out. onHid runs once per
// opening, after the popup has left the stack. The revive-popup issue gives
// it its countdown, prices and next goal.

#include "engine/base/Subscription.h"
#include "ui/core/Popup.h"

#include <deque>
#include <functional>
#include <optional>

namespace Engine {
class Button;
class CloneMap;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {
class IUISystem;
}

namespace Vellgate::UI::Run {

enum class RevivalType { AdRevive = 0, ChipRevive = 1, FreeRevive = 2, TimeoutDeath = 3, FastDeath = 4 };

class RevivalPopup : public Core::Popup {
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

    RevivalPopup() = default;
    // A copy (an instantiated template) takes the designer data only.
    RevivalPopup(const RevivalPopup& other);

    Engine::Button* _reviveForFreeButton = nullptr;
    Engine::Button* _giveUpButton = nullptr;

    void Open(Core::IUISystem& ui, Payload payload);
    // Asks the UI system again to show the open popup when it is not on the
    // stack (a request dropped while another popup waited for its
    // screenshot); nothing otherwise.
    void ShowAgain();
    // Closes the open popup with this answer; nothing when it is not open.
    void Answer(const Result& result);
    void OnClosedAsPopup() override;

    bool isOpen() const { return _open; }
    // On the UI system's popup stack (not while it waits for its screenshot).
    bool isOnStack();
    // Whether this opening has its answer (it may still be closing).
    bool answered() const { return _answer.has_value(); }
    int lastReviveCost() const { return _lastReviveCost; }
    int timesOpened() const { return _timesOpened; }

    // Answers given, in order, to the next openings.
    std::deque<Result> script;

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<RevivalPopup>& t);

protected:
    void Loaded() override;
    void Showed() override;

private:
    Core::IUISystem* _ui = nullptr;
    Payload _payload;
    std::optional<Result> _answer;
    bool _open = false;
    int _lastReviveCost = 0;
    int _timesOpened = 0;
    Engine::Subscription _freeClicked;
    Engine::Subscription _giveUpClicked;
};

} // namespace Vellgate::UI::Run
