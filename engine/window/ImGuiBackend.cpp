/*
 * Turns the GUI facade's immediate-mode calls into Dear ImGui calls. Take feeds input, BeginPass
 * opens an ImGui frame, the Begin/End pairs and controls fill it, and EndPass renders it into the
 * GL frame. One stack follows the rows and columns, another the open windows, so Begin and End
 * calls must pair up. Scroll offsets, footer heights and the dragged window's id outlive a pass
 * because the next one needs them. Control IDs come from a running counter, so a control keeps its
 * ImGui state only while the number of items before it stays the same.
 */
#include "engine/window/ImGuiBackend.h"

#include "engine/base/Errors.h"
#include "engine/window/GlRenderBackend.h"

#include <SDL.h>
#include <algorithm>
#include <backends/imgui_impl_opengl3.h>
#include <cmath>
#include <epoxy/gl.h>
#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>
#include <string>

namespace Engine {

namespace {

ImVec4 Times(ImVec4 a, Color b) { return {a.x * b.r, a.y * b.g, a.z * b.b, a.w * b.a}; }

// An axis without an option stays 0, which ImGui's buttons and child windows take as "choose the
// size yourself". If a kind is given twice, the later one wins. A width of 100 at scale 2 gives
// 200.
ImVec2 ItemSize(const GuiLayoutOptions& options, float scale) {
    ImVec2 size{0.0f, 0.0f};
    for (const auto& o : options) {
        if (o.kind == GuiLayoutOption::Kind::Width) size.x = o.value * scale;
        else if (o.kind == GuiLayoutOption::Kind::Height) size.y = o.value * scale;
    }
    return size;
}

} // namespace

// One level of nesting. BeforeItem reads the top one to decide whether the next item continues the
// line, and first is true until something has been placed in it.
struct ImGuiBackend::Layout {
    bool horizontal = false;
    bool first = true;
};

// What an open window must remember until its End. The rect is in unscaled GUI units, and
// DragWindow changes it here. A scrollKey of 0 or a negative scrollEndY means there is no scroll
// view to measure.
struct ImGuiBackend::WindowFrame {
    int id = 0;
    Rect rect;
    bool area = false; // an area opened as a window of its own
    unsigned scrollKey = 0;
    float scrollEndY = -1.0f;
};

// The colours and the enabled state of one control, pushed for its call.
class ImGuiBackend::ControlStyle {
public:
    explicit ControlStyle(const GuiState& state) : _disabled(!state.enabled) {
        const ImGuiStyle& base = ImGui::GetStyle();
        const Color content = state.EffectiveContentColor();
        const Color background = state.EffectiveBackgroundColor();
        // The style is a live reference that the push overwrites, so each colour is read before
        // its own push and tinted just once. The destructor's pop restores the untinted value for
        // the next control.
        ImGui::PushStyleColor(ImGuiCol_Text, Times(base.Colors[ImGuiCol_Text], content));
        for (const ImGuiCol c : {ImGuiCol_Button, ImGuiCol_ButtonHovered, ImGuiCol_ButtonActive, ImGuiCol_FrameBg,
                                 ImGuiCol_FrameBgHovered, ImGuiCol_FrameBgActive})
            ImGui::PushStyleColor(c, Times(base.Colors[c], background));
        // Called even for an enabled control, so that the destructor can call EndDisabled without
        // a condition.
        ImGui::BeginDisabled(_disabled);
    }
    ~ControlStyle() {
        ImGui::EndDisabled();
        // One text colour plus the six backgrounds of the loop above. Adding a colour there means
        // raising this count.
        ImGui::PopStyleColor(7);
    }
    ControlStyle(const ControlStyle&) = delete;
    ControlStyle& operator=(const ControlStyle&) = delete;

private:
    bool _disabled;
};

ImGuiBackend::ImGuiBackend(GlRenderBackend& frame, int guiWidth, int guiHeight,
                           std::function<Vector2(float, float)> toGui)
    : _frame(frame), _guiWidth(guiWidth), _guiHeight(guiHeight), _toGui(std::move(toGui)) {
    IMGUI_CHECKVERSION();
    _context = ImGui::CreateContext();
    ImGui::SetCurrentContext(_context);
    ImGuiIO& io = ImGui::GetIO();
    // Null names keep ImGui from reading or writing its settings and log files.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    // ImGui looks its editing keys up in KeysDown through this map. Take indexes KeysDown by SDL
    // scancode, so the entries must be scancodes too, not key codes.
    io.KeyMap[ImGuiKey_Tab] = SDL_SCANCODE_TAB;
    io.KeyMap[ImGuiKey_LeftArrow] = SDL_SCANCODE_LEFT;
    io.KeyMap[ImGuiKey_RightArrow] = SDL_SCANCODE_RIGHT;
    io.KeyMap[ImGuiKey_UpArrow] = SDL_SCANCODE_UP;
    io.KeyMap[ImGuiKey_DownArrow] = SDL_SCANCODE_DOWN;
    io.KeyMap[ImGuiKey_Home] = SDL_SCANCODE_HOME;
    io.KeyMap[ImGuiKey_End] = SDL_SCANCODE_END;
    io.KeyMap[ImGuiKey_Delete] = SDL_SCANCODE_DELETE;
    io.KeyMap[ImGuiKey_Backspace] = SDL_SCANCODE_BACKSPACE;
    io.KeyMap[ImGuiKey_Enter] = SDL_SCANCODE_RETURN;
    io.KeyMap[ImGuiKey_Escape] = SDL_SCANCODE_ESCAPE;
    ImGui::StyleColorsDark();
    if (!ImGui_ImplOpenGL3_Init("#version 330 core")) {
        // The destructor does not run when a constructor throws, so the context has to be released
        // here.
        ImGui::DestroyContext(_context);
        throw InvalidOperationError("ImGui's OpenGL 3 renderer did not start");
    }
}

ImGuiBackend::~ImGuiBackend() {
    ImGui::SetCurrentContext(_context);
    // The renderer keeps its state in the ImGui context and deletes GL objects, so it goes first,
    // while both contexts still exist.
    ImGui_ImplOpenGL3_Shutdown();
    ImGui::DestroyContext(_context);
}

void ImGuiBackend::Take(const SDL_Event& e) {
    ImGui::SetCurrentContext(_context);
    ImGuiIO& io = ImGui::GetIO();
    switch (e.type) {
    case SDL_MOUSEMOTION: {
        const Vector2 p = _toGui(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
        io.MousePos = {p.x, p.y};
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const Vector2 p = _toGui(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        // A click carries its own position, so it lands in the right place even if no motion event
        // came before it.
        io.MousePos = {p.x, p.y};
        // ImGui numbers left 0, right 1 and middle 2. Buttons other than left and right all share
        // slot 2.
        const int b = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
        io.MouseDown[b] = e.type == SDL_MOUSEBUTTONDOWN;
        break;
    }
    case SDL_MOUSEWHEEL:
        // Added up rather than assigned, so several wheel events before one pass all count. ImGui
        // clears the sum at the end of its frame.
        io.MouseWheel += static_cast<float>(e.wheel.y);
        io.MouseWheelH += static_cast<float>(e.wheel.x);
        break;
    case SDL_TEXTINPUT:
        io.AddInputCharactersUTF8(e.text.text);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const int code = e.key.keysym.scancode;
        if (code >= 0 && code < static_cast<int>(IM_ARRAYSIZE(io.KeysDown))) io.KeysDown[code] = e.type == SDL_KEYDOWN;
        const SDL_Keymod mods = SDL_GetModState();
        io.KeyShift = (mods & KMOD_SHIFT) != 0;
        io.KeyCtrl = (mods & KMOD_CTRL) != 0;
        io.KeyAlt = (mods & KMOD_ALT) != 0;
        break;
    }
    default:
        break;
    }
}

void ImGuiBackend::BeginPass() {
    ImGui::SetCurrentContext(_context);
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {static_cast<float>(_guiWidth), static_cast<float>(_guiHeight)};
    // Maps GUI units to frame pixels: a frame 2560 wide over a GUI width of 1280 gives 2. It is
    // worked out anew every pass because the frame can be resized, and the GUI size must not be
    // zero.
    io.DisplayFramebufferScale = {static_cast<float>(_frame.width()) / static_cast<float>(_guiWidth),
                                  static_cast<float>(_frame.height()) / static_cast<float>(_guiHeight)};
    // A fixed step, so ImGui's timers, such as key repeat and double click, count passes instead
    // of real time.
    io.DeltaTime = 1.0f / 60.0f;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
    // A pass that broke off halfway may have left entries here. Restarting the counter gives the
    // same sequence of calls the same IDs as in the previous pass.
    _layouts.clear();
    _windows.clear();
    _item = 0;
}

void ImGuiBackend::EndPass() {
    // Whatever a failed drawer left of ImGui's own stacks (colours, IDs).
    ImGui::ErrorCheckEndFrameRecover(nullptr);
    ImGui::Render();
    // ImGui's renderer draws into whatever framebuffer is bound, so the frame's own is bound
    // first. Nothing is cleared, and the GUI lands over the scene.
    glBindFramebuffer(GL_FRAMEBUFFER, _frame.framebuffer());
    glViewport(0, 0, _frame.width(), _frame.height());
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

float ImGuiBackend::Scale() const { return _scale; }

// Runs before every item and nested group. ImGui starts a new line after each item, so a row has
// to ask for SameLine from its second item on. The first must not, or it would join whatever was
// placed before the row.
void ImGuiBackend::BeforeItem() {
    ++_item;
    if (_layouts.empty()) return;
    Layout& l = _layouts.back();
    if (l.horizontal && !l.first) ImGui::SameLine();
    l.first = false;
}

// Asks about the last item submitted, so it has to follow its control directly. The "%s" keeps
// percent signs in the text literal.
void ImGuiBackend::Tooltip(const GuiContent& content) const {
    if (!content.tooltip.empty() && ImGui::IsItemHovered()) ImGui::SetTooltip("%s", content.tooltip.c_str());
}

void ImGuiBackend::BeginWindow(int id, const Rect& rect, std::string_view title, const GuiState& state) {
    // The matrix is indexed by column, so [0][0] is the horizontal scale, used for both axes, and
    // column 3 the translation. With scale 2 and translation 10, x = 30 lands at 70. The scale is
    // kept for the controls that follow.
    _scale = state.matrix[0][0];
    const float tx = state.matrix[3][0], ty = state.matrix[3][1];
    ImGui::SetNextWindowPos({rect.x * _scale + tx, rect.y * _scale + ty}, ImGuiCond_Always);
    ImGui::SetNextWindowSize({rect.width * _scale, rect.height * _scale}, ImGuiCond_Always);
    // ImGui takes the identity from the part after "###" alone, so a title may change from pass to
    // pass without making a new window.
    const std::string name = std::string(title) + "###window" + std::to_string(id);
    ImGui::PushStyleColor(ImGuiCol_WindowBg,
                          Times(ImGui::GetStyle().Colors[ImGuiCol_WindowBg], state.EffectiveBackgroundColor()));
    ImGui::Begin(name.c_str(), nullptr,
                 ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse |
                     ImGuiWindowFlags_NoSavedSettings);
    // Begin has already drawn the background, so the tint can go before it reaches the contents.
    ImGui::PopStyleColor();
    ImGui::SetWindowFontScale(_scale);
    _windows.push_back({id, rect, false, 0, -1.0f});
    _layouts.push_back({});
}

Rect ImGuiBackend::EndWindow() {
    // A copy, because the rect is returned after the frame has been popped.
    WindowFrame w = _windows.back();
    // Measures the rows below the scroll view for the next pass, before End takes the cursor away.
    // If the view ended at 300, the rows reach 350 and the padding is 8, the footer is 58.
    if (w.scrollKey != 0 && w.scrollEndY >= 0.0f)
        _scrollFooter[w.scrollKey] = ImGui::GetCursorPosY() - w.scrollEndY + ImGui::GetStyle().WindowPadding.y;
    ImGui::End();
    _windows.pop_back();
    _layouts.pop_back();
    return w.rect;
}

void ImGuiBackend::DragWindow(const Rect& area) {
    if (_windows.empty()) return;
    WindowFrame& w = _windows.back();
    const ImVec2 origin = ImGui::GetWindowPos();
    const ImVec2 mouse = ImGui::GetIO().MousePos;
    const ImRect zone({origin.x + area.x * _scale, origin.y + area.y * _scale},
                      {origin.x + (area.x + area.width) * _scale, origin.y + (area.y + area.height) * _scale});
    // The area only matters for the press. After that the id in _dragging keeps the drag going,
    // even when the mouse runs ahead of the window.
    if (ImGui::IsMouseClicked(0) && ImGui::IsWindowHovered() && zone.Contains(mouse)) _dragging = w.id;
    if (_dragging != w.id) return;
    if (!ImGui::IsMouseDown(0)) {
        _dragging = -1;
        return;
    }
    const ImVec2 delta = ImGui::GetIO().MouseDelta;
    // The mouse moves in scaled units and the rect does not: 10 at scale 2 moves it by 5. The new
    // place takes effect only if the caller passes the rect from EndWindow to the next
    // BeginWindow.
    w.rect.x += delta.x / _scale;
    w.rect.y += delta.y / _scale;
}

void ImGuiBackend::BeginArea(const Rect& area, const GuiContent& content, std::string_view, const GuiState& state) {
    const std::string name = "##area" + std::to_string(++_item);
    // Outside any window the area needs an ImGui window of its own, undecorated and placed through
    // the GUI matrix. Inside one it becomes a child, placed relative to that window, whose scale
    // already holds.
    if (_windows.empty()) {
        _scale = state.matrix[0][0];
        ImGui::SetNextWindowPos({area.x * _scale + state.matrix[3][0], area.y * _scale + state.matrix[3][1]});
        ImGui::SetNextWindowSize({area.width * _scale, area.height * _scale});
        ImGui::Begin(name.c_str(), nullptr,
                     ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                         ImGuiWindowFlags_NoSavedSettings);
        ImGui::SetWindowFontScale(_scale);
        _windows.push_back({-1, area, true, 0, -1.0f});
    } else {
        ImGui::SetCursorPos({area.x * _scale, area.y * _scale});
        ImGui::BeginChild(name.c_str(), {area.width * _scale, area.height * _scale});
    }
    _layouts.push_back({});
    if (!content.text.empty()) ImGui::TextUnformatted(content.text.c_str());
}

void ImGuiBackend::EndArea() {
    _layouts.pop_back();
    if (!_windows.empty() && _windows.back().area) {
        ImGui::End();
        _windows.pop_back();
    } else {
        ImGui::EndChild();
    }
}

void ImGuiBackend::BeginHorizontal(const GuiContent& content, std::string_view, const GuiLayoutOptions&,
                                   const GuiState&) {
    // Must come before the push, so that the enclosing layout places the whole group as one item.
    BeforeItem();
    ImGui::BeginGroup();
    _layouts.push_back({true, true});
    if (!content.text.empty()) {
        ImGui::TextUnformatted(content.text.c_str());
        // The caption took the first place, so the next item goes beside it.
        _layouts.back().first = false;
    }
}

void ImGuiBackend::EndHorizontal() {
    _layouts.pop_back();
    ImGui::EndGroup();
}

void ImGuiBackend::BeginVertical(const GuiContent& content, std::string_view, const GuiLayoutOptions&,
                                 const GuiState&) {
    BeforeItem();
    ImGui::BeginGroup();
    _layouts.push_back({false, true});
    if (!content.text.empty()) ImGui::TextUnformatted(content.text.c_str());
}

void ImGuiBackend::EndVertical() {
    _layouts.pop_back();
    ImGui::EndGroup();
}

Vector2 ImGuiBackend::BeginScrollView(Vector2 position, bool alwaysShowHorizontal, bool alwaysShowVertical,
                                      std::string_view, const GuiLayoutOptions& options, const GuiState&) {
    BeforeItem();
    const std::string name = "##scroll" + std::to_string(++_item);
    // Hashed before BeginChild, while the parent's ID stack is current, so the key is the same in
    // each pass as long as the item count is.
    const ImGuiID key = ImGui::GetID(name.c_str());
    ImVec2 size = ItemSize(options, _scale);
    if (size.y == 0.0f) {
        const auto footer = _scrollFooter.find(key);
        // A negative height tells ImGui to leave that much free at the bottom: a footer of 58
        // gives -58. In the first pass nothing has been measured yet, and the view takes all the
        // room.
        size.y = -(footer == _scrollFooter.end() ? 0.0f : footer->second);
    }
    ImGuiWindowFlags flags = ImGuiWindowFlags_HorizontalScrollbar;
    if (alwaysShowHorizontal) flags |= ImGuiWindowFlags_AlwaysHorizontalScrollbar;
    if (alwaysShowVertical) flags |= ImGuiWindowFlags_AlwaysVerticalScrollbar;
    ImGui::BeginChild(name.c_str(), size, false, flags);
    const auto shown = _scrollShown.find(key);
    // Only a position that differs from the one last returned is a request by the caller. Setting
    // it every pass would undo the user's own scrolling.
    if (shown == _scrollShown.end() || shown->second != position) {
        // ImGui applies a scroll target on the next pass, clamped to the end.
        ImGui::SetScrollX(std::min(position.x, 3.0e38f));
        // Capped because ImGui uses the largest float to mean "no scroll target". A caller can
        // thus pass infinity to reach the end.
        ImGui::SetScrollY(std::min(position.y, 3.0e38f));
    }
    const Vector2 now{ImGui::GetScrollX(), ImGui::GetScrollY()};
    // After a request this is still the old offset. Asked for 500 while at 0, the call returns 0.
    // The caller passes 0 back, it matches, and the view then shows 500 or its end.
    _scrollShown[key] = now;
    if (!_windows.empty()) _windows.back().scrollKey = key;
    _layouts.push_back({});
    return now;
}

void ImGuiBackend::EndScrollView() {
    _layouts.pop_back();
    ImGui::EndChild();
    if (!_windows.empty()) _windows.back().scrollEndY = ImGui::GetCursorPosY();
}

void ImGuiBackend::Label(const GuiContent& content, const GuiLayoutOptions&, const GuiState& state) {
    BeforeItem();
    ControlStyle style(state);
    // Zero wraps the text at the right edge of the window's content.
    ImGui::PushTextWrapPos(0.0f);
    ImGui::TextUnformatted(content.text.c_str());
    ImGui::PopTextWrapPos();
    Tooltip(content);
}

bool ImGuiBackend::Button(const GuiContent& content, const GuiLayoutOptions& options, const GuiState& state) {
    BeforeItem();
    ControlStyle style(state);
    // ImGui derives a control's ID from its label, so two buttons with the same text would clash
    // without the item number.
    ImGui::PushID(_item);
    const bool clicked = ImGui::Button(content.text.c_str(), ItemSize(options, _scale));
    ImGui::PopID();
    Tooltip(content);
    return clicked;
}

bool ImGuiBackend::Toggle(bool value, const GuiContent& content, const GuiLayoutOptions&, const GuiState& state) {
    BeforeItem();
    ControlStyle style(state);
    ImGui::PushID(_item);
    // Checkbox flips the by-value parameter, which is then returned as the new state.
    ImGui::Checkbox(content.text.c_str(), &value);
    ImGui::PopID();
    Tooltip(content);
    return value;
}

std::string ImGuiBackend::TextField(const std::string& text, const GuiLayoutOptions& options, const GuiState& state) {
    BeforeItem();
    ControlStyle style(state);
    std::string edited = text;
    ImGui::PushID(_item);
    const ImVec2 size = ItemSize(options, _scale);
    if (size.x > 0.0f) ImGui::SetNextItemWidth(size.x);
    // The std::string overload resizes the string while the user types, so the length has no fixed
    // limit.
    ImGui::InputText("##field", &edited);
    ImGui::PopID();
    return edited;
}

int ImGuiBackend::DropDown(const GuiContent& label, int selected, const std::vector<std::string>& options,
                           const GuiLayoutOptions& layout, const GuiState& state) {
    BeforeItem();
    ControlStyle style(state);
    ImGui::PushID(_item);
    const ImVec2 size = ItemSize(layout, _scale);
    if (size.x > 0.0f) ImGui::SetNextItemWidth(size.x);
    // An index out of range, such as -1 for no choice, shows an empty preview and is returned
    // unchanged until an option is picked.
    const bool valid = selected >= 0 && selected < static_cast<int>(options.size());
    if (ImGui::BeginCombo(label.text.c_str(), valid ? options[static_cast<std::size_t>(selected)].c_str() : "")) {
        for (std::size_t i = 0; i < options.size(); ++i)
            if (ImGui::Selectable(options[i].c_str(), static_cast<int>(i) == selected)) selected = static_cast<int>(i);
        ImGui::EndCombo();
    }
    ImGui::PopID();
    Tooltip(label);
    return selected;
}

} // namespace Engine
