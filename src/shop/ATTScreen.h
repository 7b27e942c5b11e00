#pragma once
// The loading background shown while the platform's tracking-consent
// prompt is up; it calls nothing.

#include "ui/core/Screen.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Shop {

class ATTScreen : public UI::Core::Screen {
public:
    static void Reflect(Engine::TypeBuilder<ATTScreen>& t);
};

} // namespace Vellgate::Shop
