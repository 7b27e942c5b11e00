#pragma once
// When a UI 3D image is drawn in its UI camera's frame: before that camera's
// UI (the UI covers the model) or after it (the model covers the UI).

namespace Vellgate::UI::Presentation {

enum class UI3DRenderPass : int { Before = 0, After = 1 };

} // namespace Vellgate::UI::Presentation
