#pragma once
// A layout that places nothing: designer data marks a table with it and
// lays the rows out with their own layouts.

#include "ui/core/BaseLayout.h"

namespace Vellgate::UI::Core {

class TableLayout : public BaseLayout {
public:
    TableLayout() = default;
    TableLayout(const TableLayout& other) = default;
};

} // namespace Vellgate::UI::Core
