/*
 * A GUI back end that draws nothing: it writes a record for each control, block begin and block
 * end, and answers controls from input queued beforehand. BeginPass discards the previous pass's
 * records, while EndPass discards unused answers, so input is queued before a pass and records are
 * read after it. Clicks, toggles and choices are matched by text, text fields by their order in
 * the pass, and window drags by id. An answer is removed when taken, so it serves one control. The
 * enabled flag is recorded but not consulted here.
 */
#include "engine/debug/GuiRecorder.h"

#include <algorithm>

namespace Engine {

// Returns matches in drawing order; an empty text matches every record of the kind. The pointers
// lead into the recorder's own storage and go stale at the latest when the next BeginPass clears
// it.
std::vector<const GuiRecord*> GuiRecorder::Find(GuiRecord::Kind kind, std::string_view text) const {
    std::vector<const GuiRecord*> found;
    for (const auto& r : _records)
        if (r.kind == kind && (text.empty() || r.text == text)) found.push_back(&r);
    return found;
}

// Stores a copy of the state, so later colour or enabled changes do not alter what was recorded
// for this control.
GuiRecord& GuiRecorder::Add(GuiRecord::Kind kind, const GuiState& state) {
    auto& r = _records.emplace_back();
    r.kind = kind;
    r.state = state;
    return r;
}

void GuiRecorder::BeginPass() {
    // Queued answers are left alone here, since they were set for the pass now starting. The field
    // index restarts so that text fields are numbered from 0 in each pass.
    _records.clear();
    _windows.clear();
    _fieldIndex = 0;
    ++_passes;
}

void GuiRecorder::EndPass() {
    // An answer no control of the pass took is not kept for later passes.
    _clicks.clear();
    _toggles.clear();
    _texts.clear();
    _choices.clear();
    _scrollTo.reset();
    _drags.clear();
}

void GuiRecorder::BeginWindow(int id, const Rect& rect, std::string_view title, const GuiState& state) {
    auto& r = Add(GuiRecord::Kind::Window, state);
    r.windowId = id;
    r.text = std::string(title);
    r.rect = rect;
    // Remembered as a stack because windows can nest and EndWindow is not told which one it ends.
    _windows.emplace_back(id, rect);
}

Rect GuiRecorder::EndWindow() {
    _records.emplace_back().kind = GuiRecord::Kind::EndWindow;
    // An end without an open window is still recorded, but yields a default rectangle.
    if (_windows.empty()) return {};
    const auto [id, rect] = _windows.back();
    _windows.pop_back();
    // A queued drag replaces the whole rectangle instead of offsetting it; with none queued, the
    // rectangle given to BeginWindow comes back.
    const auto drag = _drags.find(id);
    if (drag == _drags.end()) return rect;
    const Rect moved = drag->second;
    _drags.erase(drag);
    return moved;
}

void GuiRecorder::DragWindow(const Rect& area) {
    auto& r = _records.emplace_back();
    r.kind = GuiRecord::Kind::DragWindow;
    r.rect = area;
}

void GuiRecorder::BeginArea(const Rect& area, const GuiContent& content, std::string_view style,
                            const GuiState& state) {
    auto& r = Add(GuiRecord::Kind::Area, state);
    r.rect = area;
    r.text = content.text;
    r.tooltip = content.tooltip;
    r.style = std::string(style);
}

void GuiRecorder::EndArea() { _records.emplace_back().kind = GuiRecord::Kind::EndArea; }

void GuiRecorder::BeginHorizontal(const GuiContent& content, std::string_view style, const GuiLayoutOptions& options,
                                  const GuiState& state) {
    auto& r = Add(GuiRecord::Kind::Horizontal, state);
    r.text = content.text;
    r.style = std::string(style);
    r.options = options;
}

void GuiRecorder::EndHorizontal() { _records.emplace_back().kind = GuiRecord::Kind::EndHorizontal; }

void GuiRecorder::BeginVertical(const GuiContent& content, std::string_view style, const GuiLayoutOptions& options,
                                const GuiState& state) {
    auto& r = Add(GuiRecord::Kind::Vertical, state);
    r.text = content.text;
    r.style = std::string(style);
    r.options = options;
}

void GuiRecorder::EndVertical() { _records.emplace_back().kind = GuiRecord::Kind::EndVertical; }

Vector2 GuiRecorder::BeginScrollView(Vector2 position, bool, bool, std::string_view style,
                                     const GuiLayoutOptions& options, const GuiState& state) {
    // A queued scroll target goes to the first scroll view begun after it was set; later ones keep
    // their own position.
    const Vector2 wanted = _scrollTo.value_or(position);
    _scrollTo.reset();
    // Clamps each axis to 0 up to the limit: with a limit of (0, 100), a wanted (20, 250) becomes
    // (0, 100). std::clamp needs limits that are not negative. The record holds the clamped
    // position, the same one the caller receives.
    const Vector2 shown{std::clamp(wanted.x, 0.0f, _scrollLimit.x), std::clamp(wanted.y, 0.0f, _scrollLimit.y)};
    auto& r = Add(GuiRecord::Kind::ScrollView, state);
    r.scroll = shown;
    r.style = std::string(style);
    r.options = options;
    return shown;
}

void GuiRecorder::EndScrollView() { _records.emplace_back().kind = GuiRecord::Kind::EndScrollView; }

void GuiRecorder::Label(const GuiContent& content, const GuiLayoutOptions& options, const GuiState& state) {
    auto& r = Add(GuiRecord::Kind::Label, state);
    r.text = content.text;
    r.tooltip = content.tooltip;
    r.options = options;
}

bool GuiRecorder::Button(const GuiContent& content, const GuiLayoutOptions& options, const GuiState& state) {
    auto& r = Add(GuiRecord::Kind::Button, state);
    r.text = content.text;
    r.tooltip = content.tooltip;
    r.options = options;
    // Removes one matching entry, so of two buttons with the same text the first drawn takes a
    // single click, and a text queued twice can click both.
    const auto click = std::find(_clicks.begin(), _clicks.end(), content.text);
    if (click == _clicks.end()) return false;
    _clicks.erase(click);
    return true;
}

bool GuiRecorder::Toggle(bool value, const GuiContent& content, const GuiLayoutOptions& options,
                         const GuiState& state) {
    auto& r = Add(GuiRecord::Kind::Toggle, state);
    r.text = content.text;
    r.tooltip = content.tooltip;
    r.options = options;
    // The record keeps the value passed in, not the answer, so a flipped toggle shows its new
    // value once the caller passes it back in a later pass.
    r.value = value;
    const auto set = _toggles.find(content.text);
    if (set == _toggles.end()) return value;
    const bool result = set->second;
    _toggles.erase(set);
    return result;
}

std::string GuiRecorder::TextField(const std::string& text, const GuiLayoutOptions& options, const GuiState& state) {
    auto& r = Add(GuiRecord::Kind::TextField, state);
    r.text = text;
    r.options = options;
    // The index advances whether or not an answer is queued: text queued for index 1 reaches the
    // second field drawn, even if the first had none.
    const auto typed = _texts.find(_fieldIndex++);
    if (typed == _texts.end()) return text;
    // Moved out before the erase, which destroys the stored string.
    std::string result = std::move(typed->second);
    _texts.erase(typed);
    return result;
}

int GuiRecorder::DropDown(const GuiContent& label, int selected, const std::vector<std::string>& options,
                          const GuiLayoutOptions& options_, const GuiState& state) {
    auto& r = Add(GuiRecord::Kind::DropDown, state);
    r.text = label.text;
    r.selected = selected;
    r.choices = options;
    r.options = options_;
    // The chosen index is returned as queued, without a check against the number of options.
    const auto chosen = _choices.find(label.text);
    if (chosen == _choices.end()) return selected;
    const int result = chosen->second;
    _choices.erase(chosen);
    return result;
}

} // namespace Engine
