#pragma once
// Which side a dialog's pointer tip (or an onboarding step's guide) is on.

namespace Vellgate::UI::Presentation {

enum class ShowSide { Left = 0, Right = 1 };

} // namespace Vellgate::UI::Presentation
