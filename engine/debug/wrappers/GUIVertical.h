#pragma once
// A scope that begins a vertical layout group and ends it when the scope
// ends. The empty constructor passes an empty option list.

#include "engine/debug/GuiTypes.h"

#include <string_view>

namespace Engine {
class Gui;
}

namespace Engine::ImmediateGuiWrappers {

class GUIVertical {
public:
    explicit GUIVertical(Gui& gui);
    GUIVertical(Gui& gui, const GuiLayoutOptions& layoutOptions);
    GUIVertical(Gui& gui, std::string_view style, const GuiLayoutOptions& layoutOptions);
    GUIVertical(Gui& gui, const GuiContent& text, std::string_view style, const GuiLayoutOptions& layoutOptions);
    ~GUIVertical();
    GUIVertical(const GUIVertical&) = delete;
    GUIVertical& operator=(const GUIVertical&) = delete;

private:
    Gui& _gui;
};

} // namespace Engine::ImmediateGuiWrappers
