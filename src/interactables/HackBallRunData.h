#pragma once
// The hack-ball mode's record of one run (IHackBallRunData), made new by
// the hack-ball analytics for every run the mode prepares. A run holds a
// few dozen balls and monitors: the entries are kept in first-add order in
// plain lists and looked up by walking them.
//
// Fails: an add with a key already present throws ArgumentError ("An item
// with the same key has already been added. Key: <id>"), as the callers
// ask first.

#include "interactables/IHackBallRunData.h"

#include <utility>

namespace Vellgate::Interactables {

class HackBallRunData final : public IHackBallRunData {
public:
    std::vector<HackBallBallStates> ballStates() const override;
    std::vector<int> screenPoints() const override;
    int hackBallsPickedUp() const override { return _hackBallsPickedUp; }
    void AddHackBallState(const std::string& id, HackBallBallStates state) override;
    void UpdateHackBallState(const std::string& id, HackBallBallStates newState) override;
    bool HasHackBallState(const std::string& id) const override;
    void AddScreenPoints(const std::string& id, int value) override;
    void UpdateScreenPoints(const std::string& id, int newValue) override;
    bool HasScreenPoint(const std::string& id) const override;
    void AddHackBallPickedUp() override { ++_hackBallsPickedUp; }

private:
    std::vector<std::pair<std::string, HackBallBallStates>> _ballStates;
    std::vector<std::pair<std::string, int>> _screenPointsScored;
    int _hackBallsPickedUp = 0;
};

} // namespace Vellgate::Interactables
