#pragma once
// The main page of the main screen (the play button's page). Least form:
// recognised by type; the main-menu issue gives it its content.

#include "ui/menu/Page.h"

namespace Vellgate::UI::Menu {

class MainPage : public Page {};

} // namespace Vellgate::UI::Menu
