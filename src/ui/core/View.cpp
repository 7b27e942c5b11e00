#include "ui/core/View.h"

namespace Vellgate::UI::Core {

View::~View() = default;

} // namespace Vellgate::UI::Core
