/*
 * Fills the component factory, and the type registry it carries, with the UI types that content
 * can name. RectTransform goes into both: into the factory as a transform kind paired with its
 * layout record, and into the registry as a type that fields can refer to.
 */
#include "engine/ui/UIContentTypes.h"

#include "engine/assets/ComponentFactory.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformLayout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace Engine {

void UIContentTypes::Register(ComponentFactory& components) {
    // The registry entry below describes the type with a lambda that gives just a name and a base,
    // so it lists no fields of its own.
    components.RegisterTransform<RectTransform, RectTransformLayout>("RectTransform");
    // Held by views and layers as their rectangles.
    components.registry().Register<RectTransform>(
        [](TypeBuilder<RectTransform>& t) { t.Name("RectTransform").Base<Transform>(); });
    // Bases go to the registry directly, not through the factory's Register as the components
    // below do.
    components.registry().Register<Graphic>();
    components.registry().Register<Selectable>();
    components.Register<Canvas>();
    components.Register<CanvasGroup>();
    components.Register<GraphicRaycaster>();
    components.Register<Image>();
    components.Register<Button>();
    components.Register<Toggle>();
    components.Register<ScrollRect>();
    components.Register<Slider>();
    components.Register<Slider>();
    components.Register<AspectRatioFitter>();
    components.Register<RectMask>();
}

} // namespace Engine
