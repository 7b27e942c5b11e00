#pragma once
// The GUI facade's back end in the window: Dear ImGui drawn by its OpenGL 3
// renderer into the GL back end's frame, over the scene, before the window
// presents it. GUI units are the logical screen's pixels (origin top left);
// the frame may be drawn at another size, which ImGui's framebuffer scale
// covers. The GUI matrix's scale (and translation) applies to windows and
// their text.
//
// The window's SDL events reach it through Take (mouse, wheel, typed text
// and the editing keys), in logical units through the window's mapping.
// Windows are placed where the caller says every pass and move only by the
// area DragWindow names. A scroll view without a height takes what its
// window leaves below the rows after it (measured in the previous pass).
// Depth is not drawn: windows keep ImGui's own order.
//
// Fails: the constructor throws InvalidOperationError when ImGui's GL
// renderer cannot start (it needs a current GL 3.3 core context).

#include "engine/debug/IGuiBackend.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

union SDL_Event;
struct ImGuiContext;

namespace Engine {

class GlRenderBackend;

class ImGuiBackend final : public IGuiBackend {
public:
    // toGui maps window coordinates of mouse events to GUI units.
    ImGuiBackend(GlRenderBackend& frame, int guiWidth, int guiHeight, std::function<Vector2(float, float)> toGui);
    ~ImGuiBackend() override;
    ImGuiBackend(const ImGuiBackend&) = delete;
    ImGuiBackend& operator=(const ImGuiBackend&) = delete;

    void Take(const SDL_Event& event);

    void BeginPass() override;
    void EndPass() override;
    void BeginWindow(int id, const Rect& rect, std::string_view title, const GuiState& state) override;
    Rect EndWindow() override;
    void DragWindow(const Rect& area) override;
    void BeginArea(const Rect& area, const GuiContent& content, std::string_view style, const GuiState& state) override;
    void EndArea() override;
    void BeginHorizontal(const GuiContent& content, std::string_view style, const GuiLayoutOptions& options,
                         const GuiState& state) override;
    void EndHorizontal() override;
    void BeginVertical(const GuiContent& content, std::string_view style, const GuiLayoutOptions& options,
                       const GuiState& state) override;
    void EndVertical() override;
    Vector2 BeginScrollView(Vector2 position, bool alwaysShowHorizontal, bool alwaysShowVertical,
                            std::string_view style, const GuiLayoutOptions& options, const GuiState& state) override;
    void EndScrollView() override;
    void Label(const GuiContent& content, const GuiLayoutOptions& options, const GuiState& state) override;
    bool Button(const GuiContent& content, const GuiLayoutOptions& options, const GuiState& state) override;
    bool Toggle(bool value, const GuiContent& content, const GuiLayoutOptions& options, const GuiState& state) override;
    std::string TextField(const std::string& text, const GuiLayoutOptions& options, const GuiState& state) override;
    int DropDown(const GuiContent& label, int selected, const std::vector<std::string>& options,
                 const GuiLayoutOptions& options_, const GuiState& state) override;

private:
    struct Layout;
    struct WindowFrame;
    class ControlStyle;

    void BeforeItem();
    float Scale() const;
    void Tooltip(const GuiContent& content) const;

    GlRenderBackend& _frame;
    int _guiWidth;
    int _guiHeight;
    std::function<Vector2(float, float)> _toGui;
    ImGuiContext* _context = nullptr;
    std::vector<Layout> _layouts;
    std::vector<WindowFrame> _windows;
    int _item = 0;
    float _scale = 1.0f;
    int _dragging = -1;
    std::map<unsigned, Vector2> _scrollShown;
    std::map<unsigned, float> _scrollFooter;
};

} // namespace Engine
