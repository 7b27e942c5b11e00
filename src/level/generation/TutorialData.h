#pragma once
// A tutorial of the track with its own completion key, and the factor on
// the score a run gains from distance while it is the unfinished primary
// tutorial. Needed while the save has not recorded its key.

#include "level/generation/BaseTutorialData.h"

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Level::Generation {

class TutorialData : public BaseTutorialData {
public:
    std::string _tutorialKey;
    float _tutorialScoreFactor = 1.0f;

    std::string tutorialKey() const override { return _tutorialKey; }
    bool tutorialNeeded() const override;
    float tutorialScoreFactor() const { return _tutorialScoreFactor; }
    // The authoring rule for the key: anything but empty.
    static bool ValidateKey(const std::string& key) { return !key.empty(); }

    static void Reflect(Engine::TypeBuilder<TutorialData>& t);
};

} // namespace Vellgate::Level::Generation
