#pragma once
// Names the game's primary tutorial: the first of the tutorial list.
// Least form: the tutorial issue adds the analytics variant and the
// powerup tutorials.
//
// Fails: an empty list throws ArgumentOutOfRangeError("allTutorialDatas").

#include <vector>

namespace Vellgate::Level::Generation {

class TutorialData;

class TutorialProvider {
public:
    explicit TutorialProvider(std::vector<TutorialData*> allTutorialDatas);
    TutorialData* primaryTutorialData() const { return _primaryTutorialData; }

private:
    TutorialData* _primaryTutorialData;
};

} // namespace Vellgate::Level::Generation
