#pragma once
// A celebration flow asset: the sequence of screens that presents a paid
// reward. Least form: rewards only hold and return it; the onboarding
// issue adds the flow itself.

#include <string>

namespace Vellgate::Onboarding {

class AbstractCelebrationFlowBase {
public:
    virtual ~AbstractCelebrationFlowBase() = default;

    const std::string& name() const { return _name; }
    void setName(std::string value) { _name = std::move(value); }

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("AbstractCelebrationFlowBase");
    }

private:
    std::string _name;
};

} // namespace Vellgate::Onboarding
