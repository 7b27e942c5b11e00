#include "engine/ui/UIContentTypes.h"

#include "engine/assets/ComponentFactory.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformLayout.h"

namespace Engine {

void UIContentTypes::Register(ComponentFactory& components) {
    components.RegisterTransform<RectTransform, RectTransformLayout>("RectTransform");
}

} // namespace Engine
