#pragma once
// A log console placed in a scene by the designers: shown and hidden with
// its key (back quote) or automatically when an error or exception is
// logged, drawing its own window in every GUI pass while shown. It listens
// to the log (on the logging thread) while enabled.
//
// The automatic show may happen on a logging thread: it only sets a
// request flag, which the next GUI pass applies on the main thread (show,
// scroll to the bottom). The key toggle logs "Console toggled: on" or
// "Console toggled: off" through the engine's console.

#include "debug/console/ConsoleBase.h"
#include "engine/input/KeyCode.h"

#include <atomic>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Utility {

class Console final : public Debug::ConsoleBase {
public:
    Console() = default;
    Console(const Console& other);

    Engine::KeyCode toggleKey = Engine::KeyCode::BackQuote;
    bool show = false;

    bool showRequested() const { return _showRequested.load(); }

    static void Reflect(Engine::TypeBuilder<Console>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnStored(Filter bit) override;
    void Hide() override { show = false; }
    Engine::GuiContent showStackTracesLabel() const override { return {"StackTrace", "Shows stack traces."}; }
    void OnGui(Engine::Gui& gui) override;

private:
    std::atomic<bool> _showRequested{false};
    std::atomic<bool> _shown{false};
    Engine::Subscription _log;
};

} // namespace Vellgate::Utility
