/*
 * Keeps a vertical group open on the Gui for as long as the object lives; the shorter constructors
 * funnel into the full one with empty defaults.
 */
#include "engine/debug/wrappers/GUIVertical.h"

#include "engine/debug/Gui.h"

namespace Engine::ImmediateGuiWrappers {

GUIVertical::GUIVertical(Gui& gui) : GUIVertical(gui, GuiContent{}, {}, {}) {}
GUIVertical::GUIVertical(Gui& gui, const GuiLayoutOptions& layoutOptions)
    : GUIVertical(gui, GuiContent{}, {}, layoutOptions) {}
GUIVertical::GUIVertical(Gui& gui, std::string_view style, const GuiLayoutOptions& layoutOptions)
    : GUIVertical(gui, GuiContent{}, style, layoutOptions) {}
GUIVertical::GUIVertical(Gui& gui, const GuiContent& text, std::string_view style,
                         const GuiLayoutOptions& layoutOptions)
    : _gui(gui) {
    // If this throws, the destructor does not run, so EndVertical is not called.
    gui.BeginVertical(text, style, layoutOptions);
}

GUIVertical::~GUIVertical() { _gui.EndVertical(); }

} // namespace Engine::ImmediateGuiWrappers
