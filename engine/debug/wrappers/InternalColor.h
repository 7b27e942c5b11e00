#pragma once
// The base of the colour scopes: the colour seen when the scope began. Each
// colour scope restores it when it ends; the base itself restores nothing.

#include "engine/base/Color.h"

namespace Engine::ImmediateGuiWrappers {

class InternalColor {
public:
    InternalColor(const InternalColor&) = delete;
    InternalColor& operator=(const InternalColor&) = delete;
    virtual ~InternalColor() = default;

    const Color previousColor;

protected:
    explicit InternalColor(Color previous) : previousColor(previous) {}
};

} // namespace Engine::ImmediateGuiWrappers
