#pragma once
// The log console the debug tools create (ConsoleDebugging): shown while
// the component is enabled. It listens to the log from creation to
// destruction: the logging thread's event stores, the main thread's event
// shows it automatically (CheckShowConsole). While shown it draws its window
// in every GUI pass; the hide button disables it.

#include "debug/console/ConsoleBase.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Diagnostics {

class Console final : public Debug::ConsoleBase {
public:
    Console() = default;
    Console(const Console& other) : Debug::ConsoleBase(other) {}

    // Main thread: shows a hidden console for a message its flags react to.
    void CheckShowConsole(const std::string& message, const std::string& stackTrace, Engine::LogType type);

    static void Reflect(Engine::TypeBuilder<Console>& t);

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override { ListenToGui(true); }
    void OnDisable() override { ListenToGui(false); }
    void Hide() override { setEnabled(false); }
    Engine::GuiContent showStackTracesLabel() const override { return {"Stacktrace", "Shows stacktraces."}; }
    void OnGui(Engine::Gui& gui) override { DrawWindow(gui); }

private:
    Engine::Subscription _stored;
    Engine::Subscription _shown;
};

} // namespace Vellgate::Diagnostics
