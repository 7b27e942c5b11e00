#pragma once
// What draws the immediate-mode GUI: Dear ImGui in the window
// (engine/window's ImGuiBackend), the recorder in tests. The facade (Gui)
// holds the drawing state and hands it with every call.
//
// Every call happens between BeginPass and EndPass; Begin/End calls come in
// matched pairs (the facade's guards end blocks left by an exception too).
// Controls return the user's answer of this pass: a click, the new toggle
// value, the edited text, the chosen option, the scrolled position, the
// window's rectangle after a drag.

#include "engine/base/Rect.h"
#include "engine/debug/GuiTypes.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class IGuiBackend {
public:
    virtual ~IGuiBackend() = default;

    virtual void BeginPass() = 0;
    virtual void EndPass() = 0;

    virtual void BeginWindow(int id, const Rect& rect, std::string_view title, const GuiState& state) = 0;
    // Returns the window's rectangle after this pass's dragging.
    virtual Rect EndWindow() = 0;
    virtual void DragWindow(const Rect& area) = 0;

    virtual void BeginArea(const Rect& area, const GuiContent& content, std::string_view style,
                           const GuiState& state) = 0;
    virtual void EndArea() = 0;
    virtual void BeginHorizontal(const GuiContent& content, std::string_view style, const GuiLayoutOptions& options,
                                 const GuiState& state) = 0;
    virtual void EndHorizontal() = 0;
    virtual void BeginVertical(const GuiContent& content, std::string_view style, const GuiLayoutOptions& options,
                               const GuiState& state) = 0;
    virtual void EndVertical() = 0;
    virtual Vector2 BeginScrollView(Vector2 position, bool alwaysShowHorizontal, bool alwaysShowVertical,
                                    std::string_view style, const GuiLayoutOptions& options, const GuiState& state) = 0;
    virtual void EndScrollView() = 0;

    virtual void Label(const GuiContent& content, const GuiLayoutOptions& options, const GuiState& state) = 0;
    virtual bool Button(const GuiContent& content, const GuiLayoutOptions& options, const GuiState& state) = 0;
    virtual bool Toggle(bool value, const GuiContent& content, const GuiLayoutOptions& options,
                        const GuiState& state) = 0;
    // Returns the text after this pass's editing.
    virtual std::string TextField(const std::string& text, const GuiLayoutOptions& options, const GuiState& state) = 0;
    // A drop-down (popup list) of options; returns the selected index
    // (-1 for none).
    virtual int DropDown(const GuiContent& label, int selected, const std::vector<std::string>& options,
                         const GuiLayoutOptions& options_, const GuiState& state) = 0;
};

} // namespace Engine
