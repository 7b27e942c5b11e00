#pragma once
// Registers what content may say of the canvas: the RectTransform kind of
// a node's transform (its layout record, RectTransformLayout) and the
// canvas components templates place (Canvas, CanvasGroup,
// GraphicRaycaster, Image, Button; Graphic and Selectable as their bases)
// with the component factory.

namespace Engine {

class ComponentFactory;

class UIContentTypes {
public:
    static void Register(ComponentFactory& components);
};

} // namespace Engine
