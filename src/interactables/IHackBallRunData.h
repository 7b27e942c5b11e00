#pragma once
// The per-run record of the hack-ball mode, for its end-of-run analytics:
// the state of every ball whose pickup was spawned (by pickup id), the
// points of every monitor whose chunk was set up (by monitor id: -1 never
// reached, 0 reached without a ball, else the throw's points) and the balls
// picked up. Values are listed in the order their keys were first added.
// The add operations expect a new key (callers ask the has-operation
// first); the update operations set the value whether the key exists or
// not. Ids are GUIDs in their standard text form.

#include "interactables/HackBallBallStates.h"

#include <string>
#include <vector>

namespace Vellgate::Interactables {

class IHackBallRunData {
public:
    virtual ~IHackBallRunData() = default;
    virtual std::vector<HackBallBallStates> ballStates() const = 0;
    virtual std::vector<int> screenPoints() const = 0;
    virtual int hackBallsPickedUp() const = 0;
    virtual void AddHackBallState(const std::string& id, HackBallBallStates state) = 0;
    virtual void UpdateHackBallState(const std::string& id, HackBallBallStates newState) = 0;
    virtual bool HasHackBallState(const std::string& id) const = 0;
    virtual void AddScreenPoints(const std::string& id, int value) = 0;
    virtual void UpdateScreenPoints(const std::string& id, int newValue) = 0;
    virtual bool HasScreenPoint(const std::string& id) const = 0;
    virtual void AddHackBallPickedUp() = 0;
};

} // namespace Vellgate::Interactables
