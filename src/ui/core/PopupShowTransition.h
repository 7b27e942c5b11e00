#pragma once
// The popup show transition (see PopupGroupTransition).

#include "ui/core/PopupGroupTransition.h"

namespace Vellgate::UI::Core {

class PopupShowTransition : public PopupGroupTransition {
public:
    PopupShowTransition() : PopupGroupTransition(true) {}

    static void Reflect(Engine::TypeBuilder<PopupShowTransition>& t);
};

} // namespace Vellgate::UI::Core
