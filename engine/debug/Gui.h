#pragma once
// The immediate-mode GUI of the debug overlays: the drawing state (tint,
// background and content colours, depth, enabled, the GUI matrix) and the
// controls, drawn by whichever back end is set: Dear ImGui in the window,
// the recorder in tests, nothing at all when none is set (headless: every
// control answers "no input").
//
// Drawing happens in GUI passes: RunPass raises onGui for every drawer in
// subscription order between the back end's BeginPass and EndPass. Attach
// runs a pass every frame in the render phase, after the scene is drawn
// and before the picture is shown.
//
// Coordinates are GUI units with the origin at the top left of the screen;
// the matrix scales them (the back end applies it to windows and text).
//
// Fails: Begin/End calls out of pair (an End without its Begin) throw
// InvalidOperationError; a drawer's exception leaves RunPass after the
// pass's open blocks are ended, so the back end stays balanced.

#include "engine/base/Event.h"
#include "engine/base/Rect.h"
#include "engine/debug/GuiTypes.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class FrameLoop;
class IGuiBackend;

class Gui {
public:
    using WindowFunction = std::function<void(int windowId)>;

    Gui() = default;
    ~Gui();
    Gui(const Gui&) = delete;
    Gui& operator=(const Gui&) = delete;

    IGuiBackend* backend() const { return _backend; }
    void setBackend(IGuiBackend* backend) { _backend = backend; }

    EventView<Gui&> onGui() { return EventView<Gui&>(_onGui); }
    void RunPass();
    bool inPass() const { return _inPass; }
    // Runs a pass in every frame's render phase until detached.
    void Attach(FrameLoop& loop);
    void Detach();

    const GuiState& state() const { return _state; }
    Color color() const { return _state.color; }
    void setColor(Color c) { _state.color = c; }
    Color backgroundColor() const { return _state.backgroundColor; }
    void setBackgroundColor(Color c) { _state.backgroundColor = c; }
    Color contentColor() const { return _state.contentColor; }
    void setContentColor(Color c) { _state.contentColor = c; }
    int depth() const { return _state.depth; }
    void setDepth(int d) { _state.depth = d; }
    bool enabled() const { return _state.enabled; }
    void setEnabled(bool e) { _state.enabled = e; }
    const Matrix4x4& matrix() const { return _state.matrix; }
    void setMatrix(const Matrix4x4& m) { _state.matrix = m; }

    // A window: draws `function` inside it and returns the rectangle after
    // this pass's dragging.
    Rect Window(int id, const Rect& rect, const WindowFunction& function, std::string_view title);
    // Inside a window function: the part of the window (in window
    // coordinates) that drags it.
    void DragWindow(const Rect& area);

    void BeginArea(const Rect& area, const GuiContent& content = {}, std::string_view style = {});
    void EndArea();
    void BeginHorizontal(const GuiLayoutOptions& options = {});
    void BeginHorizontal(std::string_view style, const GuiLayoutOptions& options);
    void BeginHorizontal(const GuiContent& content, std::string_view style, const GuiLayoutOptions& options);
    void EndHorizontal();
    void BeginVertical(const GuiLayoutOptions& options = {});
    void BeginVertical(std::string_view style, const GuiLayoutOptions& options);
    void BeginVertical(const GuiContent& content, std::string_view style, const GuiLayoutOptions& options);
    void EndVertical();
    Vector2 BeginScrollView(Vector2 position, const GuiLayoutOptions& options = {});
    Vector2 BeginScrollView(Vector2 position, std::string_view style, const GuiLayoutOptions& options);
    Vector2 BeginScrollView(Vector2 position, bool alwaysShowHorizontal, bool alwaysShowVertical,
                            const GuiLayoutOptions& options);
    void EndScrollView();

    void Label(const GuiContent& content, const GuiLayoutOptions& options = {});
    bool Button(const GuiContent& content, const GuiLayoutOptions& options = {});
    bool Toggle(bool value, const GuiContent& content, const GuiLayoutOptions& options = {});
    std::string TextField(const std::string& text, const GuiLayoutOptions& options = {});
    int DropDown(const GuiContent& label, int selected, const std::vector<std::string>& options,
                 const GuiLayoutOptions& layout = {});

    // Tests only: the state back to its defaults, no block open.
    void Reset();

private:
    enum class Block : std::uint8_t { Window, Area, Horizontal, Vertical, ScrollView };
    Vector2 BeginScroll(Vector2 position, bool h, bool v, std::string_view style, const GuiLayoutOptions& options);
    void Open(Block block);
    void Close(Block block, const char* what);
    void CloseTo(std::size_t depth);

    IGuiBackend* _backend = nullptr;
    Event<Gui&> _onGui;
    GuiState _state;
    std::vector<Block> _open;
    bool _inPass = false;
    FrameLoop* _loop = nullptr;
    std::uint64_t _hook = 0;
};

// The gizmo drawing colour of debug lines and shapes.
class Gizmos {
public:
    Color color() const { return _color; }
    void setColor(Color c) { _color = c; }

private:
    Color _color = Color::White;
};

} // namespace Engine
