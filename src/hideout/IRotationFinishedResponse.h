#pragma once
// What a rotating room prop does after each turn, for the response's length
// in seconds.

namespace Vellgate::Hideout {

class IRotationFinishedResponse {
public:
    virtual ~IRotationFinishedResponse() = default;
    virtual void OnRotationFinished(float responseDuration) = 0;
};

} // namespace Vellgate::Hideout
