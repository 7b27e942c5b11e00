#pragma once
// The result of the temporary-code answer: a code with which the account
// can be reached from another device, and when it stops working.

#include <optional>
#include <string>

namespace Vellgate::Online {

struct TempCode {
    std::optional<std::string> code;
    // With its offset, as the service sends it.
    std::optional<std::string> expires;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("TempCode").Field("code", &TempCode::code).Field("expires", &TempCode::expires);
    }
};

} // namespace Vellgate::Online
