/*
 * Forwards immediate-mode GUI calls to an optional back end, passing the current drawing state
 * along, and keeps a stack of open blocks so that Begin and End calls stay paired. A pass runs
 * from RunPass, called directly or through the frame loop hook that Attach installs, and publishes
 * the Gui to its subscribers between the back end's BeginPass and EndPass. Begin calls push onto
 * the stack and End calls must match its top; whatever is still open is closed when the enclosing
 * window or the pass ends. With no back end the stack is still checked, and controls hand back the
 * value they were given.
 */
#include "engine/debug/Gui.h"

#include "engine/base/Errors.h"
#include "engine/debug/IGuiBackend.h"
#include "engine/loop/FrameLoop.h"

namespace Engine {

namespace {

// After the scene's draw (RenderPipeline at 0), before the window shows the
// picture (1000).
constexpr int GuiPassOrder = 500;

// Multiplies per channel, alpha included: (1, 0.5, 0, 1) times (0.5, 0.5, 1, 0.5) gives (0.5,
// 0.25, 0, 0.5). White leaves the other colour unchanged.
Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

} // namespace

Color GuiState::EffectiveContentColor() const { return Multiply(color, contentColor); }
Color GuiState::EffectiveBackgroundColor() const { return Multiply(color, backgroundColor); }

// The hook's lambda captures this, so it has to leave the active loop before the object dies.
Gui::~Gui() { Detach(); }

void Gui::Attach(FrameLoop& loop) {
    // Dropping the earlier hook first means a repeated Attach moves the pass instead of running it
    // twice a frame.
    Detach();
    _loop = &loop;
    _hook = loop.AddPhaseHook(FramePhase::Render, GuiPassOrder, [this] { RunPass(); });
}

void Gui::Detach() {
    // The stored pointer is compared with the active loop before it is used, so a loop that is no
    // longer active is never dereferenced here.
    if (_loop && FrameLoop::active() == _loop) _loop->RemovePhaseHook(_hook);
    _loop = nullptr;
    _hook = 0;
}

void Gui::RunPass() {
    // A nested call throws before it touches anything, so the outer pass keeps its flag and open
    // blocks.
    if (_inPass) throw InvalidOperationError("A GUI pass is already running");
    _inPass = true;
    if (_backend) _backend->BeginPass();
    // The destructor runs on normal return and when a subscriber throws. Blocks are closed before
    // EndPass, and the flag drops last, so a pass started from within EndPass would still be
    // refused. The drawing state is not reset here: a colour left set by one drawer carries over
    // to the next drawer and the next pass.
    struct End {
        Gui& gui;
        ~End() {
            gui.CloseTo(0);
            if (gui._backend) gui._backend->EndPass();
            gui._inPass = false;
        }
    } end{*this};
    _onGui.Publish(*this);
}

// Callers push after the back end's Begin call has returned, so a Begin that throws leaves no
// block behind to be ended.
void Gui::Open(Block block) { _open.push_back(block); }

void Gui::Close(Block block, const char* what) {
    // A mismatch throws with the stack unchanged and before the caller reaches the back end's End
    // call.
    if (_open.empty() || _open.back() != block)
        throw InvalidOperationError(std::string(what) + " without its matching Begin");
    _open.pop_back();
}

// Ends blocks from the innermost outwards until depth remain. With Area, Window, Vertical open and
// depth 1, it ends Vertical, then Window, and leaves Area. Entries are popped even when there is
// no back end.
void Gui::CloseTo(std::size_t depth) {
    while (_open.size() > depth) {
        const Block b = _open.back();
        _open.pop_back();
        if (!_backend) continue;
        switch (b) {
        case Block::Window:
            _backend->EndWindow();
            break;
        case Block::Area:
            _backend->EndArea();
            break;
        case Block::Horizontal:
            _backend->EndHorizontal();
            break;
        case Block::Vertical:
            _backend->EndVertical();
            break;
        case Block::ScrollView:
            _backend->EndScrollView();
            break;
        }
    }
}

Rect Gui::Window(int id, const Rect& rect, const WindowFunction& function, std::string_view title) {
    // The depth before the window's own entry is also that entry's index, which the checks below
    // rely on.
    const std::size_t outer = _open.size();
    if (_backend) _backend->BeginWindow(id, rect, title, _state);
    Open(Block::Window);
    try {
        if (function) function(id);
    } catch (...) {
        // Closes the window itself as well as anything opened inside it, then lets the exception
        // go on to the caller.
        CloseTo(outer);
        throw;
    }
    if (_open.size() <= outer || _open[outer] != Block::Window)
        throw InvalidOperationError("A window function ended its own window");
    // Blocks the function left open end with the window.
    CloseTo(outer + 1);
    // Popped by hand because CloseTo would discard the rectangle that EndWindow returns.
    _open.pop_back();
    return _backend ? _backend->EndWindow() : rect;
}

void Gui::DragWindow(const Rect& area) {
    if (_backend) _backend->DragWindow(area);
}

void Gui::BeginArea(const Rect& area, const GuiContent& content, std::string_view style) {
    if (_backend) _backend->BeginArea(area, content, style, _state);
    Open(Block::Area);
}

void Gui::EndArea() {
    Close(Block::Area, "EndArea");
    if (_backend) _backend->EndArea();
}

// The shorter overloads fill in empty content or style and end in the three-argument one, so the
// block is pushed once.
void Gui::BeginHorizontal(const GuiLayoutOptions& options) { BeginHorizontal(GuiContent{}, {}, options); }
void Gui::BeginHorizontal(std::string_view style, const GuiLayoutOptions& options) {
    BeginHorizontal(GuiContent{}, style, options);
}
void Gui::BeginHorizontal(const GuiContent& content, std::string_view style, const GuiLayoutOptions& options) {
    if (_backend) _backend->BeginHorizontal(content, style, options, _state);
    Open(Block::Horizontal);
}

void Gui::EndHorizontal() {
    Close(Block::Horizontal, "EndHorizontal");
    if (_backend) _backend->EndHorizontal();
}

void Gui::BeginVertical(const GuiLayoutOptions& options) { BeginVertical(GuiContent{}, {}, options); }
void Gui::BeginVertical(std::string_view style, const GuiLayoutOptions& options) {
    BeginVertical(GuiContent{}, style, options);
}
void Gui::BeginVertical(const GuiContent& content, std::string_view style, const GuiLayoutOptions& options) {
    if (_backend) _backend->BeginVertical(content, style, options, _state);
    Open(Block::Vertical);
}

void Gui::EndVertical() {
    Close(Block::Vertical, "EndVertical");
    if (_backend) _backend->EndVertical();
}

Vector2 Gui::BeginScroll(Vector2 position, bool h, bool v, std::string_view style, const GuiLayoutOptions& options) {
    // Without a back end the position comes back unchanged, so the caller's scroll offset
    // survives.
    const Vector2 result = _backend ? _backend->BeginScrollView(position, h, v, style, options, _state) : position;
    Open(Block::ScrollView);
    return result;
}

Vector2 Gui::BeginScrollView(Vector2 position, const GuiLayoutOptions& options) {
    return BeginScroll(position, false, false, {}, options);
}
Vector2 Gui::BeginScrollView(Vector2 position, std::string_view style, const GuiLayoutOptions& options) {
    return BeginScroll(position, false, false, style, options);
}
Vector2 Gui::BeginScrollView(Vector2 position, bool alwaysShowHorizontal, bool alwaysShowVertical,
                             const GuiLayoutOptions& options) {
    return BeginScroll(position, alwaysShowHorizontal, alwaysShowVertical, {}, options);
}

void Gui::EndScrollView() {
    Close(Block::ScrollView, "EndScrollView");
    if (_backend) _backend->EndScrollView();
}

void Gui::Label(const GuiContent& content, const GuiLayoutOptions& options) {
    if (_backend) _backend->Label(content, options, _state);
}

bool Gui::Button(const GuiContent& content, const GuiLayoutOptions& options) {
    const bool clicked = _backend && _backend->Button(content, options, _state);
    // The back end is asked even when the GUI is disabled, so the button is still drawn; its click
    // is then dropped.
    return clicked && _state.enabled;
}

bool Gui::Toggle(bool value, const GuiContent& content, const GuiLayoutOptions& options) {
    if (!_backend) return value;
    const bool result = _backend->Toggle(value, content, options, _state);
    // While disabled, the back end's answer is discarded and the caller's value stands. TextField
    // and DropDown follow the same rule.
    return _state.enabled ? result : value;
}

std::string Gui::TextField(const std::string& text, const GuiLayoutOptions& options) {
    if (!_backend) return text;
    std::string result = _backend->TextField(text, options, _state);
    return _state.enabled ? result : text;
}

int Gui::DropDown(const GuiContent& label, int selected, const std::vector<std::string>& options,
                  const GuiLayoutOptions& layout) {
    if (!_backend) return selected;
    const int result = _backend->DropDown(label, selected, options, layout, _state);
    return _state.enabled ? result : selected;
}

void Gui::Reset() {
    // Back end, subscribers and loop attachment are kept. Open blocks are forgotten without End
    // calls to the back end.
    _state = GuiState{};
    _open.clear();
    _inPass = false;
}

} // namespace Engine
