/*
 * Builds the bracketed text for a list of conditions.
 */
#include "economy/conditions/ConditionText.h"

namespace Vellgate::Economy::Conditions {

std::string ConditionText::Joined(const std::optional<std::vector<std::shared_ptr<ICondition>>>& conditions,
                                  std::string_view word) {
    std::string text = "(";
    if (conditions) {
        // The separator closes one bracket and opens the next, so parts a and b with the word
        // "and" give "(a) and (b)".
        const std::string separator = ") " + std::string(word) + " (";
        for (std::size_t i = 0; i < conditions->size(); ++i) {
            if (i > 0) text += separator;
            text += Of((*conditions)[i]);
        }
    }
    return text + ")";
}

} // namespace Vellgate::Economy::Conditions
