#pragma once
// Parts a view makes after the UI system gave it its font (chooser cells,
// team cards, reward boxes) take the font, style sheet and sprite sheet of
// the view's own labels, so their texts lay out like the rest.

namespace Engine {
class SceneObject;
}

namespace Vellgate::UI::Core {

class ViewFonts {
public:
    ViewFonts() = delete;

    // Every label under made without a font takes those of the first label
    // under owner that has one; nothing when owner has none.
    static void Share(const Engine::SceneObject& owner, Engine::SceneObject& made);
};

} // namespace Vellgate::UI::Core
