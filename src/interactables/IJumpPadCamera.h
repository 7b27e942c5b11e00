#pragma once
// The run camera as a jump pad takes it over: the pad's own camera data
// (kept beside the pad by the camera, which owns that data's type) becomes
// the override of the camera-data selector for the first part of the lift.
// The run camera implements it; JumpPad gets it from its type's provider.

namespace Vellgate::Interactables {

class JumpPad;

class IJumpPadCamera {
public:
    virtual ~IJumpPadCamera() = default;
    virtual void SetOverride(JumpPad& pad) = 0;
    virtual void RemoveOverride(JumpPad& pad) = 0;
};

} // namespace Vellgate::Interactables
