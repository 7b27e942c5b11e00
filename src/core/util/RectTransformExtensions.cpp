/*
 * Reads the current anchored position and writes it back whole, with one coordinate replaced and
 * the other carried over.
 */
#include "core/util/RectTransformExtensions.h"

#include "engine/ui/RectTransform.h"

namespace Vellgate::Core::Util {

void RectTransformExtensions::SetAnchorPosX(Engine::RectTransform& rt, float posX) {
    rt.setAnchoredPosition({posX, rt.anchoredPosition().y});
}

void RectTransformExtensions::SetAnchorPosy(Engine::RectTransform& rt, float posY) {
    rt.setAnchoredPosition({rt.anchoredPosition().x, posY});
}

} // namespace Vellgate::Core::Util
