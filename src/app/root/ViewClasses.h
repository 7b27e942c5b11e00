#pragma once
// The game's view classes, each bound to the registry property whose
// template makes it (the main screen to "main", the revival popup to
// "revivalPopup", ...), so the loading state's preload makes and loads
// them and the container's bindings read them as their classes. Called
// once the UI resources are loaded, before the preload; a second call
// binds the same again.
//
// A registry whose template for a bound property holds a view of another
// class would fail only when that view is first made: binding the UI
// resources refuses it at once (InvalidDataError naming the registry and
// the property), so the game does not start on it, and CheckViewClasses
// lists it for the content check, naming the file and the property.

#include "engine/assets/ContentCheck.h"

#include <vector>

namespace Engine {
class AssetDatabase;
}

namespace Vellgate::UI::Core {
class PopupResources;
class ScreenResources;
class SlideInResources;
class UIResources;
} // namespace Vellgate::UI::Core

namespace Vellgate::App::Root {

void BindViewClasses(UI::Core::UIResources& resources);
void BindViewClasses(UI::Core::ScreenResources& screens);
void BindViewClasses(UI::Core::PopupResources& popups);
void BindViewClasses(UI::Core::SlideInResources& slideIns);

std::vector<Engine::ContentProblem> CheckViewClasses(Engine::AssetDatabase& database);

} // namespace Vellgate::App::Root
