#pragma once
// The hideout's mission room service: its unlock and the power boost its
// current level gives every assignee's mission power (a percentage).
//
// Least form: the boosts per level are set by SetPowerBoosts (none until
// the room's upgrade data land, so the boost is 0); a level outside the
// list boosts nothing.

#include "hideout/HideoutRoom.h"

#include <vector>

namespace Vellgate::Hideout {

class MissionRoom final : public HideoutRoom {
public:
    std::string className() const override { return "MissionRoom"; }

    // The current level's boost, per cent.
    float powerBoost() const {
        const int level = currentLevel();
        return level >= 0 && level < static_cast<int>(_powerBoosts.size()) ? _powerBoosts[static_cast<std::size_t>(level)]
                                                                            : 0.0f;
    }
    // The boost of each level, from level 0.
    void SetPowerBoosts(std::vector<float> boosts) { _powerBoosts = std::move(boosts); }

private:
    std::vector<float> _powerBoosts;
};

} // namespace Vellgate::Hideout
