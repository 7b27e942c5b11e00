#pragma once
// The popup hide transition (see PopupGroupTransition).

#include "ui/core/PopupGroupTransition.h"

namespace Vellgate::UI::Core {

class PopupHideTransition : public PopupGroupTransition {
public:
    PopupHideTransition() : PopupGroupTransition(false) {}

    static void Reflect(Engine::TypeBuilder<PopupHideTransition>& t);
};

} // namespace Vellgate::UI::Core
