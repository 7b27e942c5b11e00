/*
 * Ties a Gui layout area to an object's lifetime; the shorter constructors delegate with empty
 * content and style, so BeginArea is called in one place.
 */
#include "engine/debug/wrappers/GUIArea.h"

#include "engine/debug/Gui.h"

namespace Engine::ImmediateGuiWrappers {

GUIArea::GUIArea(Gui& gui, const Rect& area) : GUIArea(gui, area, GuiContent{}, {}) {}
GUIArea::GUIArea(Gui& gui, const Rect& area, const GuiContent& content) : GUIArea(gui, area, content, {}) {}
GUIArea::GUIArea(Gui& gui, const Rect& area, const GuiContent& content, std::string_view style) : _gui(gui) {
    gui.BeginArea(area, content, style);
}

GUIArea::~GUIArea() { _gui.EndArea(); }

} // namespace Engine::ImmediateGuiWrappers
