#include "debug/console/UtilityConsole.h"

#include "engine/input/Input.h"
#include "engine/loop/Console.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Utility {

Console::Console(const Console& other) : Debug::ConsoleBase(other), toggleKey(other.toggleKey), show(other.show) {}

void Console::OnEnable() {
    _log = Engine::Console::messageReceivedThreaded().Subscribe(
        [this](const std::string& message, const std::string& stack, Engine::LogType type) {
            HandleLog(message, stack, type);
        });
    ListenToGui(true);
}

void Console::OnDisable() {
    _log.Unsubscribe();
    ListenToGui(false);
}

void Console::OnStored(Filter bit) {
    // Runs on the logging thread: `show` is the main thread's, so the show
    // waits for the next GUI pass; `_shown` is its copy this thread may read.
    if (!_shown.load() && ShowsAutomatically(bit)) _showRequested.store(true);
}

void Console::Update() {
    if (!Engine::Input::GetKeyDown(toggleKey)) return;
    show = !show;
    _shown.store(show);
    Engine::Console::Log(std::string("Console toggled: ") + (show ? "on" : "off"));
}

void Console::OnGui(Engine::Gui& gui) {
    if (_showRequested.exchange(false) && !show) {
        show = true;
        ScrollToBottom();
    }
    _shown.store(show);
    if (show) DrawWindow(gui);
}

void Console::Reflect(Engine::TypeBuilder<Console>& t) {
    t.Name("Utility.Console").Field("show", &Console::show);
    ReflectSettings(t);
}

} // namespace Vellgate::Utility
