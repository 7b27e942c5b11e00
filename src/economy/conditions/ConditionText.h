#pragma once
// The text forms the combinators share: a part's text, "?" for a missing
// part, and a list of parts each in brackets joined by a word.

#include "economy/conditions/ICondition.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vellgate::Economy::Conditions {

class ConditionText {
public:
    ConditionText() = delete;

    static std::string Of(const std::shared_ptr<ICondition>& condition) {
        return condition ? condition->ToString() : std::string("?");
    }
    // "(" + texts joined by ") <word> (" + ")"; no array reads "()".
    static std::string Joined(const std::optional<std::vector<std::shared_ptr<ICondition>>>& conditions,
                              std::string_view word);
};

} // namespace Vellgate::Economy::Conditions
