#pragma once
// One markup tag of the label renderer, wrapped around a text: built once
// by a view and applied to many localised texts. Immutable.
//
// Apply trusts its input: it is for texts of our own tables and designer
// data, which may carry markup on purpose. Text from outside (the backend,
// the remote configuration, player input) goes through ApplyEscaped, which
// neutralises every tag in it first, so a player name cannot restyle,
// resize or link the label it is shown in. Nothing here throws.

#include <string>
#include <string_view>

namespace Vellgate::Core::Util {

class TextTag {
public:
    virtual ~TextTag() = default;

    virtual std::string Apply(std::string_view input) const = 0;
    std::string ApplyEscaped(std::string_view input) const { return Apply(EscapeMarkup(input)); }

    // The text with every "<" wrapped as <noparse><</noparse>, so the
    // renderer shows it literally and no tag (not even a stray
    // "</noparse>") can start inside it.
    static std::string EscapeMarkup(std::string_view text);
};

} // namespace Vellgate::Core::Util
