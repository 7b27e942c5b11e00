#pragma once
// How a tier's stored value becomes the value its readers get. The default
// hands the stored value back; the workshop installs its duration rule on
// the duration upgrades (Hideout::Services::WorkshopDataService).

namespace Vellgate::Hideout::Upgrades {

class IUpgradeTierEvaluation {
public:
    virtual ~IUpgradeTierEvaluation() = default;
    virtual float Evaluate(float value) const = 0;
};

class DefaultTierEvaluation final : public IUpgradeTierEvaluation {
public:
    float Evaluate(float value) const override { return value; }
};

} // namespace Vellgate::Hideout::Upgrades
