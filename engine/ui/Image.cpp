#include "engine/ui/Image.h"

#include "engine/base/MathUtil.h"

#include <cmath>

namespace Engine {

void Image::setFillAmount(float value) { _fillAmount = std::isnan(value) ? 0.0f : Clamp01(value); }

std::unique_ptr<Component> Image::Clone() const { return std::unique_ptr<Component>(new Image(*this)); }

} // namespace Engine
