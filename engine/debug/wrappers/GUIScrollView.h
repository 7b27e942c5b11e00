#pragma once
// A scope that begins a scroll view at a position and ends it when the
// scope ends. `Scroll` is the position the GUI reported when the view began
// (after this pass's scrolling); a caller keeps it for the next pass.

#include "engine/base/Math.h"
#include "engine/debug/GuiTypes.h"

#include <string_view>

namespace Engine {
class Gui;
}

namespace Engine::ImmediateGuiWrappers {

class GUIScrollView {
public:
    GUIScrollView(Gui& gui, Vector2 scrollPosition, const GuiLayoutOptions& options);
    GUIScrollView(Gui& gui, Vector2 scrollPosition, std::string_view style, const GuiLayoutOptions& options);
    GUIScrollView(Gui& gui, Vector2 scrollPosition, bool horizontalScrollBar, bool verticalScrollBar,
                  const GuiLayoutOptions& options);
    ~GUIScrollView();
    GUIScrollView(const GUIScrollView&) = delete;
    GUIScrollView& operator=(const GUIScrollView&) = delete;

    const Vector2 Scroll;

private:
    Gui& _gui;
};

} // namespace Engine::ImmediateGuiWrappers
