#include "debug/console/ConsoleDebugging.h"

#include "debug/console/DiagnosticsConsole.h"
#include "engine/scene/SceneObject.h"

namespace Vellgate::Debug::DebugUtility {

Diagnostics::Console* ConsoleDebugging::_consoleInstance = nullptr;

void ConsoleDebugging::Init() {
    auto* console = Engine::SceneObject::FindObjectOfType<Diagnostics::Console>(true);
    if (!console) console = Engine::SceneObject::Create("DebugConsole")->AddComponent<Diagnostics::Console>();
    Engine::Object::DontDestroyOnLoad(console->sceneObject());
    console->setShowOnException(true);
    console->setShowStackTraces(true);
    console->setCollapse(false);
    console->setEnabled(false);
    _consoleInstance = console;
}

void ConsoleDebugging::ShowConsole() {
    if (!_consoleInstance) return;
    _consoleInstance->setEnabled(true);
    _consoleInstance->ScrollToBottom();
}

bool ConsoleDebugging::showOnError() { return _consoleInstance && _consoleInstance->showOnError(); }
void ConsoleDebugging::setShowOnError(bool value) {
    if (_consoleInstance) _consoleInstance->setShowOnError(value);
}
bool ConsoleDebugging::showOnException() { return _consoleInstance && _consoleInstance->showOnException(); }
void ConsoleDebugging::setShowOnException(bool value) {
    if (_consoleInstance) _consoleInstance->setShowOnException(value);
}
int ConsoleDebugging::filter() { return _consoleInstance ? _consoleInstance->filter() : 0; }
void ConsoleDebugging::setFilter(int value) {
    if (_consoleInstance) _consoleInstance->setFilter(value);
}

} // namespace Vellgate::Debug::DebugUtility
