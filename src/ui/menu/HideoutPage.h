#pragma once
// The hideout page of the main screen (its rooms). Least form: recognised
// by type; the main-menu issue gives it its content.

#include "ui/menu/Page.h"

namespace Vellgate::UI::Menu {

class HideoutPage : public Page {};

} // namespace Vellgate::UI::Menu
