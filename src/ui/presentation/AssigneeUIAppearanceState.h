#pragma once
// The three looks of an assignee in the UI: normal, locked (not owned yet)
// and unavailable (busy on an assignment).

namespace Vellgate::UI::Presentation {

enum class AssigneeUIAppearanceState : int { Normal = 0, Locked = 1, Unavailable = 2 };

} // namespace Vellgate::UI::Presentation
