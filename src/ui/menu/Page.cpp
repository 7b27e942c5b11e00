/*
 * Keeps a page's loaded, enabled and focused flags and calls the matching subclass hook after each
 * change, so a hook sees the new state.
 */
#include "ui/menu/Page.h"

#include "core/logging/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "ui/core/View.h"

#include <typeindex>

namespace Vellgate::UI::Menu {

// Disposes of a log that Unload has not released. The Unloaded hook is not run, as a subclass's
// override can't be reached from here.
Page::~Page() {
    if (_log) _log->Dispose();
}

void Page::Load() {
    if (_isLoaded) return;
    _isLoaded = true;
    // typeid(*this) names the subclass; an unregistered class falls back to the language's own
    // type name.
    const Engine::TypeInfo* type = Engine::TypeRegistry::Default().Find(std::type_index(typeid(*this)));
    _log = Vellgate::Core::Logging::Log::Create("Page", type ? type->name() : std::string(typeid(*this).name()));
    Loaded();
}

void Page::Unload() {
    if (!_isLoaded) return;
    if (_log) _log->Dispose();
    // The log is gone before Unloaded runs, so log() is null inside that hook.
    _log.reset();
    _isLoaded = false;
    Unloaded();
}

void Page::Enable() {
    _enabled = true;
    if (Engine::SceneObject* object = sceneObject()) object->SetActive(true);
    Enabled();
}

void Page::Disable() {
    _enabled = false;
    if (_focused) {
        _focused = false;
        LostFocus();
    }
    if (Engine::SceneObject* object = sceneObject()) object->SetActive(false);
    Disabled();
}

void Page::GainFocus() {
    _focused = true;
    GainedFocus();
}

void Page::LoseFocus() {
    _focused = false;
    LostFocus();
}

Localization::IStrings& Page::strings() { return Core::View::strings(); }
Core::IUISystem& Page::system() { return Core::View::system(); }
StatusBarManager& Page::statusBarManager() { return Core::View::statusBarManager(); }

void Page::Reflect(Engine::TypeBuilder<Page>& t) { t.Name("Page").Base<Engine::Behaviour>(); }

} // namespace Vellgate::UI::Menu
