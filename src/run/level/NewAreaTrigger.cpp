/*
 * Follows a chain from the run provider to the current run, its mode, the mode's screen and the
 * notification display, and stops at the first link that is missing. The provider belongs to the
 * type, not to an instance, so one InitializeType call serves every trigger, and until then
 * entering a trigger does nothing.
 */
#include "run/level/NewAreaTrigger.h"

#include "core/logging/Log.h"
#include "economy/AreaData.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "run/GameMode.h"
#include "run/IRunProvider.h"
#include "run/NormalRunMode.h"
#include "run/Run.h"
#include "ui/run/InGameNotificationUI.h"
#include "ui/run/IngameScreenBase.h"

namespace Vellgate::Run::Level {

namespace {

const Core::Logging::Log& ClassLog() {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("NewAreaTrigger");
    return *log;
}

// Kept in a function-local static, so it is constructed on first use and does not depend on the
// initialisation order of other globals.
Engine::Provider<IRunProvider>& RunStateProvider() {
    static Engine::Provider<IRunProvider> provider;
    return provider;
}

} // namespace

void NewAreaTrigger::OnTriggerEnter(Engine::Collider&) {
    if (!RunStateProvider()) return;
    // Holding the shared pointer for the whole method keeps the provider alive while the raw run
    // and mode pointers are in use.
    const std::shared_ptr<IRunProvider> runState = RunStateProvider()();
    Run* run = runState ? runState->GetCurrentRun() : nullptr;
    GameMode* mode = run ? run->gameMode() : nullptr;
    // A dynamic_cast of null gives null, so this one test covers a missing provider, run or mode
    // as well as a mode of another kind. Past it, mode can be dereferenced.
    if (!dynamic_cast<NormalRunMode*>(mode)) return;
    // Comes after the mode check, so a trigger without data logs its error only during a normal
    // run.
    if (!_areaData) {
        ClassLog().Error("A new-area trigger has no area data", sceneObject());
        return;
    }
    UI::Run::IngameScreenBase* screen = mode->ingameScreen();
    if (UI::Run::InGameNotificationUI* display = screen ? screen->inGameNotificationUI() : nullptr)
        display->VisitWorld(*_areaData);
}

void NewAreaTrigger::InitializeType(Engine::Provider<IRunProvider> appRunStateProvider) {
    RunStateProvider() = std::move(appRunStateProvider);
}

void NewAreaTrigger::ResetTypeForTests() { RunStateProvider() = nullptr; }

void NewAreaTrigger::Reflect(Engine::TypeBuilder<NewAreaTrigger>& t) {
    t.Name("NewAreaTrigger")
        .Base<Engine::Behaviour>()
        .Field("_areaData", &NewAreaTrigger::_areaData)
        .Method("InitializeType", &NewAreaTrigger::InitializeType);
}

} // namespace Vellgate::Run::Level
