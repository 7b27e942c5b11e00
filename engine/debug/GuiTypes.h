#pragma once
// The small records the immediate-mode GUI facade passes around: a
// control's content (text and tooltip), layout options, and the drawing
// state a control is drawn with.

#include "engine/base/Color.h"
#include "engine/base/Math.h"

#include <string>
#include <vector>

namespace Engine {

struct GuiContent {
    std::string text;
    std::string tooltip;

    GuiContent() = default;
    GuiContent(std::string text_, std::string tooltip_ = {}) : text(std::move(text_)), tooltip(std::move(tooltip_)) {}
    GuiContent(const char* text_) : text(text_) {}
};

// One layout option of a control or a group. Sizes are in GUI units
// (screen pixels before the GUI matrix).
struct GuiLayoutOption {
    enum class Kind { Width, Height, MinWidth, MaxWidth, MinHeight, MaxHeight, ExpandWidth, ExpandHeight };
    Kind kind = Kind::Width;
    float value = 0.0f;

    static GuiLayoutOption Width(float v) { return {Kind::Width, v}; }
    static GuiLayoutOption Height(float v) { return {Kind::Height, v}; }
    static GuiLayoutOption MinWidth(float v) { return {Kind::MinWidth, v}; }
    static GuiLayoutOption MaxWidth(float v) { return {Kind::MaxWidth, v}; }
    static GuiLayoutOption MinHeight(float v) { return {Kind::MinHeight, v}; }
    static GuiLayoutOption MaxHeight(float v) { return {Kind::MaxHeight, v}; }
    static GuiLayoutOption ExpandWidth(bool v) { return {Kind::ExpandWidth, v ? 1.0f : 0.0f}; }
    static GuiLayoutOption ExpandHeight(bool v) { return {Kind::ExpandHeight, v ? 1.0f : 0.0f}; }

    friend bool operator==(const GuiLayoutOption&, const GuiLayoutOption&) = default;
};

using GuiLayoutOptions = std::vector<GuiLayoutOption>;

// The drawing state at the moment a control is drawn. The tint (`color`)
// multiplies both the background and the content colour.
struct GuiState {
    Color color = Color::White;
    Color backgroundColor = Color::White;
    Color contentColor = Color::White;
    int depth = 0;
    bool enabled = true;
    Matrix4x4 matrix = Matrix4x4Identity;

    Color EffectiveContentColor() const;
    Color EffectiveBackgroundColor() const;
};

} // namespace Engine
