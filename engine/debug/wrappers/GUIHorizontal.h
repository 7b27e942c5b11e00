#pragma once
// A scope that begins a horizontal layout group and ends it when the scope
// ends. The empty constructor passes an empty option list.

#include "engine/debug/GuiTypes.h"

#include <string_view>

namespace Engine {
class Gui;
}

namespace Engine::ImmediateGuiWrappers {

class GUIHorizontal {
public:
    explicit GUIHorizontal(Gui& gui);
    GUIHorizontal(Gui& gui, const GuiLayoutOptions& layoutOptions);
    GUIHorizontal(Gui& gui, std::string_view style, const GuiLayoutOptions& layoutOptions);
    GUIHorizontal(Gui& gui, const GuiContent& text, std::string_view style, const GuiLayoutOptions& layoutOptions);
    ~GUIHorizontal();
    GUIHorizontal(const GUIHorizontal&) = delete;
    GUIHorizontal& operator=(const GUIHorizontal&) = delete;

private:
    Gui& _gui;
};

} // namespace Engine::ImmediateGuiWrappers
