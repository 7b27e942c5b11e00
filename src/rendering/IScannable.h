#pragma once
// Something a laser scanner can sweep: its world box and whether it takes
// precedence over other things in range.

#include "engine/base/Bounds.h"

namespace Vellgate::Rendering {

class IScannable {
public:
    virtual ~IScannable() = default;
    virtual Engine::Bounds bounds() const = 0;
    virtual bool isPriorityTarget() const = 0;
};

} // namespace Vellgate::Rendering
