#pragma once
// A scope that begins a layout area in a rectangle (with optional content
// text and a style name) and ends it when the scope ends.

#include "engine/base/Rect.h"
#include "engine/debug/GuiTypes.h"

#include <string_view>

namespace Engine {
class Gui;
}

namespace Engine::ImmediateGuiWrappers {

class GUIArea {
public:
    GUIArea(Gui& gui, const Rect& area);
    GUIArea(Gui& gui, const Rect& area, const GuiContent& content);
    GUIArea(Gui& gui, const Rect& area, const GuiContent& content, std::string_view style);
    ~GUIArea();
    GUIArea(const GUIArea&) = delete;
    GUIArea& operator=(const GUIArea&) = delete;

private:
    Gui& _gui;
};

} // namespace Engine::ImmediateGuiWrappers
