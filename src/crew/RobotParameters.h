#pragma once
// A robot's designer data. Least form: its id (the asset's name); the
// robots issue adds its models and shared parameters.

#include <string>

namespace Vellgate::Crew {

class RobotParameters {
public:
    const std::string& id() const { return _id; }
    void setName(std::string value) { _id = std::move(value); }

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("RobotParameters");
    }

private:
    std::string _id;
};

} // namespace Vellgate::Crew
