#pragma once
// A reward (or table) that may not be handed out at the moment: tables
// skip it while allowedToPayout is false.

namespace Vellgate::Economy {

class IConditionalLoot {
public:
    virtual ~IConditionalLoot() = default;
    virtual bool allowedToPayout() const = 0;
};

} // namespace Vellgate::Economy
