#pragma once
// The popup registry: one template per view, read by property name in
// declaration order (see ViewRegistry). Owners bind their view classes to
// their properties.

#include "ui/core/PopupBase.h"
#include "ui/core/ViewRegistry.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::UI::Core {

class PopupResources : public ViewRegistry<PopupBase> {
public:
    PopupResources();

    static const std::vector<std::string>& Properties();
    static void Reflect(Engine::TypeBuilder<PopupResources>& t);
};

} // namespace Vellgate::UI::Core
