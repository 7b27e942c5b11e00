#pragma once
// The main menu screen. Least form: other subsystems only recognise it by
// type; the main-menu issue gives it its content.

#include "ui/core/View.h"

namespace Vellgate::UI::Menu {

class MainScreen : public Core::View {};

} // namespace Vellgate::UI::Menu
