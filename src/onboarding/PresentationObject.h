#pragma once
// One celebration the celebration popup shows: the reward celebrated
// (the economy, above this module, makes and reads it).

#include <memory>

namespace Vellgate::Economy {
class Loot;
}

namespace Vellgate::Onboarding {

class PresentationObject {
public:
    explicit PresentationObject(std::shared_ptr<const Economy::Loot> reward) : reward(std::move(reward)) {}
    virtual ~PresentationObject() = default;
    std::shared_ptr<const Economy::Loot> reward;
};

// A new highscore, shown with the wallet's coins and keys from before the
// run so the popup can count them up.
class HighscorePresentationObject final : public PresentationObject {
public:
    HighscorePresentationObject(std::shared_ptr<const Economy::Loot> reward, int coinsBeforeRun, int keysBeforeRun)
        : PresentationObject(std::move(reward)), coinsBeforeRun(coinsBeforeRun), keysBeforeRun(keysBeforeRun) {}
    int coinsBeforeRun;
    int keysBeforeRun;
};

} // namespace Vellgate::Onboarding
