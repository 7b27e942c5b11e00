#pragma once
// The select sound of a tab collection, made through the UI system from an
// audio definition's name; null when no UI system is installed or it
// cannot make that sound (the tabs then switch silently).

#include <memory>
#include <string>

namespace Vellgate::UI::Core {

class IUISound;

std::unique_ptr<IUISound> CreateTabSelectSound(const std::string& audioDefinition);

} // namespace Vellgate::UI::Core
