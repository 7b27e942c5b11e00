#pragma once
// The content check of the development entry points: the run meters'
// read-outs and the pause popup's debug button (which opens the debug
// menu, and that can grant currencies) exist only in the "dev" and "qa"
// builds, made by code there. A shipped template that places a read-out
// or gives the pause popup a debug button template would put them into
// every build, so it is refused, naming the file and the object.

#include "engine/assets/ContentCheck.h"

#include <vector>

namespace Engine {
class AssetDatabase;
}

namespace Vellgate::UI::Run {

class DevelopmentEntryPointsCheck {
public:
    static std::vector<Engine::ContentProblem> Run(const Engine::AssetDatabase& database);
};

} // namespace Vellgate::UI::Run
