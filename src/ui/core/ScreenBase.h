#pragma once
// Base of every screen: reports, with its analytics, the page it shows.

#include "ui/core/View.h"

#include <optional>
#include <string>

namespace Vellgate::UI::Core {

class ScreenBase : public View {
public:
    // The page the screen shows now; none for screens without pages.
    virtual std::optional<std::string> GetCurrentPageName() const { return std::nullopt; }
};

} // namespace Vellgate::UI::Core
