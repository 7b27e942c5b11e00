#pragma once
// One row of the hack ball's score table: the largest absolute arrow
// offset from the slider's centre that still earns the row
// ("absMaxPosition"), the throw's points ("scoreGained"), the camera
// shake's strength when the ball hits ("shakeAmount"), the verdict shown at
// the tap ("textToDisplay", a text key) and the colour of the points label
// ("scoreColor"). Rows are meant in ascending absMaxPosition: the first row
// that covers an offset wins.

#include "localization/StringIDKey.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::UI::Core {
class ColorAsset;
}

namespace Vellgate::Run {

class HackBallScoreData {
public:
    float absMaxPosition = 0.0f;
    int scoreGained = 0;
    float shakeAmount = 0.0f;
    Localization::StringIDKey textToDisplay;
    UI::Core::ColorAsset* scoreColor = nullptr;

    static void Reflect(Engine::TypeBuilder<HackBallScoreData>& t);
};

} // namespace Vellgate::Run
