#pragma once
// A GUI back end that draws nothing and records every call of a pass, for
// tests: what was drawn, in order, with the drawing state of each call.
// Scripted answers stand in for the user: a click on a button by its text,
// a toggle set, text typed into a field, an option chosen, a scroll view
// scrolled, a window dragged. Each is used by the next pass that draws the
// control and then forgotten.

#include "engine/debug/IGuiBackend.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

struct GuiRecord {
    enum class Kind {
        Window,
        EndWindow,
        DragWindow,
        Area,
        EndArea,
        Horizontal,
        EndHorizontal,
        Vertical,
        EndVertical,
        ScrollView,
        EndScrollView,
        Label,
        Button,
        Toggle,
        TextField,
        DropDown
    };
    Kind kind = Kind::Label;
    std::string text;
    std::string tooltip;
    std::string style;
    int windowId = 0;
    Rect rect;
    Vector2 scroll{0.0f, 0.0f};
    bool value = false;
    int selected = -1;
    std::vector<std::string> choices;
    GuiLayoutOptions options;
    GuiState state;
};

class GuiRecorder final : public IGuiBackend {
public:
    // The last finished (or the running) pass's calls, in order.
    const std::vector<GuiRecord>& records() const { return _records; }
    std::vector<const GuiRecord*> Find(GuiRecord::Kind kind, std::string_view text = {}) const;
    int passes() const { return _passes; }

    void ClickButton(std::string text) { _clicks.push_back(std::move(text)); }
    void SetToggle(std::string text, bool value) { _toggles[std::move(text)] = value; }
    void TypeText(int fieldIndex, std::string text) { _texts[fieldIndex] = std::move(text); }
    void ChooseOption(std::string label, int index) { _choices[std::move(label)] = index; }
    // The next scroll view reports this position (clamped to the limit).
    void ScrollTo(Vector2 position) { _scrollTo = position; }
    // The end of the scrolled content, where a position of infinity lands.
    void setScrollLimit(Vector2 limit) { _scrollLimit = limit; }
    void DragWindowTo(int id, const Rect& rect) { _drags[id] = rect; }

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
    GuiRecord& Add(GuiRecord::Kind kind, const GuiState& state);

    std::vector<GuiRecord> _records;
    int _passes = 0;
    int _fieldIndex = 0;
    std::vector<std::string> _clicks;
    std::map<std::string, bool> _toggles;
    std::map<int, std::string> _texts;
    std::map<std::string, int> _choices;
    std::optional<Vector2> _scrollTo;
    Vector2 _scrollLimit{3.0e38f, 3.0e38f};
    std::map<int, Rect> _drags;
    std::vector<std::pair<int, Rect>> _windows;
};

} // namespace Engine
