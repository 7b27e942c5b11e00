/*
 * Formats the stored size and the unchanged input into one size tag.
 */
#include "core/util/TextSizeTag.h"

#include "engine/base/TextFormat.h"

namespace Vellgate::Core::Util {

std::string TextSizeTag::Apply(std::string_view input) const {
    return Engine::Format("<size=\"{0}px\">{1}</size>", _size, input);
}

} // namespace Vellgate::Core::Util
