#pragma once
// Marks a child of a dynamic scroll content that is never grouped into a
// row or switched on and off.

#include "engine/scene/Behaviour.h"

#include <memory>

namespace Vellgate::UI::Core {

class ScrollRectDynamicIgnored : public Engine::Behaviour {
public:
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::unique_ptr<Engine::Component>(new ScrollRectDynamicIgnored(*this));
    }
};

} // namespace Vellgate::UI::Core
