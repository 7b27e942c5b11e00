#pragma once
// The screen registry: one template per view, read by property name in
// declaration order (see ViewRegistry). Owners bind their view classes to
// their properties.

#include "ui/core/ScreenBase.h"
#include "ui/core/ViewRegistry.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::UI::Core {

class ScreenResources : public ViewRegistry<ScreenBase> {
public:
    ScreenResources();

    static const std::vector<std::string>& Properties();
    static void Reflect(Engine::TypeBuilder<ScreenResources>& t);
};

} // namespace Vellgate::UI::Core
