#pragma once
// State that a rule set hands on along the level tree, from a node to the
// chunks spawned at its exits. Rule sets that keep none hand on nothing.

namespace Vellgate::Level::Generation {

class IRuleCookie {
public:
    virtual ~IRuleCookie() = default;
};

} // namespace Vellgate::Level::Generation
