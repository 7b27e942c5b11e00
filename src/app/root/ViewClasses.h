#pragma once
// The game's view classes, each bound to the registry property whose
// template makes it (the main screen to "main", the revival popup to
// "revivalPopup", ...), so the loading state's preload makes and loads
// them and the container's bindings read them as their classes. Called
// once the UI resources are loaded, before the preload; a second call
// binds the same again.

namespace Vellgate::UI::Core {
class UIResources;
}

namespace Vellgate::App::Root {

void BindViewClasses(UI::Core::UIResources& resources);

} // namespace Vellgate::App::Root
