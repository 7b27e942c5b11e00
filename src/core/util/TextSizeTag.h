/*
 * Holds one whole pixel size, fixed at construction, for wrapping many texts; the value is stored
 * as given.
 */
#pragma once
// <size="Npx">…</size>.

#include "core/util/TextTag.h"

namespace Vellgate::Core::Util {

class TextSizeTag : public TextTag {
public:
    explicit TextSizeTag(int size) : _size(size) {}

    int size() const { return _size; }
    std::string Apply(std::string_view input) const override;

private:
    int _size;
};

} // namespace Vellgate::Core::Util
