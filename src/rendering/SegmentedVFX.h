#pragma once
// An effect whose loop runs in segments (a shield bubble that flickers
// faster as it runs out). Least form: it counts the loops it was told to
// move on to.

#include "rendering/VFX.h"

namespace Vellgate::Rendering {

class SegmentedVFX : public VFX {
public:
    void PlayNextLoop() { ++_loop; }
    int loop() const { return _loop; }

private:
    int _loop = 0;
};

} // namespace Vellgate::Rendering
