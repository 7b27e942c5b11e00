#pragma once
// One tutorial of the track: the key stored in the save once it is
// completed and the factor on the score a run gains while it is the
// unfinished primary tutorial. Least form: the tutorial issue adds its
// chunks and the powerup tutorials.

#include <string>

namespace Vellgate::Level::Generation {

class TutorialData {
public:
    std::string _tutorialKey;
    float _tutorialScoreFactor = 1.0f;

    const std::string& tutorialKey() const { return _tutorialKey; }
    float tutorialScoreFactor() const { return _tutorialScoreFactor; }
};

} // namespace Vellgate::Level::Generation
