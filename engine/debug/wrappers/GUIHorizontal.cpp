/*
 * Keeps a horizontal group open on the Gui for as long as the object lives; the shorter
 * constructors funnel into the full one with empty defaults.
 */
#include "engine/debug/wrappers/GUIHorizontal.h"

#include "engine/debug/Gui.h"

namespace Engine::ImmediateGuiWrappers {

GUIHorizontal::GUIHorizontal(Gui& gui) : GUIHorizontal(gui, GuiContent{}, {}, {}) {}
GUIHorizontal::GUIHorizontal(Gui& gui, const GuiLayoutOptions& layoutOptions)
    : GUIHorizontal(gui, GuiContent{}, {}, layoutOptions) {}
GUIHorizontal::GUIHorizontal(Gui& gui, std::string_view style, const GuiLayoutOptions& layoutOptions)
    : GUIHorizontal(gui, GuiContent{}, style, layoutOptions) {}
GUIHorizontal::GUIHorizontal(Gui& gui, const GuiContent& text, std::string_view style,
                             const GuiLayoutOptions& layoutOptions)
    : _gui(gui) {
    // If this throws, the object was never constructed, so its destructor does not call
    // EndHorizontal.
    gui.BeginHorizontal(text, style, layoutOptions);
}

GUIHorizontal::~GUIHorizontal() { _gui.EndHorizontal(); }

} // namespace Engine::ImmediateGuiWrappers
