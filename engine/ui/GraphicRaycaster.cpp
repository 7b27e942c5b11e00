#include "engine/ui/GraphicRaycaster.h"

namespace Engine {

std::unique_ptr<Component> GraphicRaycaster::Clone() const {
    return std::unique_ptr<Component>(new GraphicRaycaster(*this));
}

} // namespace Engine
