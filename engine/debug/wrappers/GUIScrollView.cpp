/*
 * Keeps a scroll view open on the Gui for a scope and holds the position reported at its start.
 */
#include "engine/debug/wrappers/GUIScrollView.h"

#include "engine/debug/Gui.h"

namespace Engine::ImmediateGuiWrappers {

// Scroll is const, so the view has to be opened in the initialiser list. Scroll is declared before
// _gui and thus initialised first, which is why the call goes through the gui parameter.
GUIScrollView::GUIScrollView(Gui& gui, Vector2 scrollPosition, const GuiLayoutOptions& options)
    : Scroll(gui.BeginScrollView(scrollPosition, options)), _gui(gui) {}
GUIScrollView::GUIScrollView(Gui& gui, Vector2 scrollPosition, std::string_view style, const GuiLayoutOptions& options)
    : Scroll(gui.BeginScrollView(scrollPosition, style, options)), _gui(gui) {}
GUIScrollView::GUIScrollView(Gui& gui, Vector2 scrollPosition, bool horizontalScrollBar, bool verticalScrollBar,
                             const GuiLayoutOptions& options)
    : Scroll(gui.BeginScrollView(scrollPosition, horizontalScrollBar, verticalScrollBar, options)), _gui(gui) {}

GUIScrollView::~GUIScrollView() { _gui.EndScrollView(); }

} // namespace Engine::ImmediateGuiWrappers
