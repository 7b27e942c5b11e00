#pragma once
// The hideout page of the main screen (its rooms). Least form: recognised
// by type; the main-menu issue gives it its content.

#include "ui/core/View.h"

namespace Vellgate::UI::Menu {

class HideoutPage : public Core::View {};

} // namespace Vellgate::UI::Menu
