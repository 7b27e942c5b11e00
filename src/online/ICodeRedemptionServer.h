#pragma once
// The code-redemption service as the promo codes see it: the payload of a
// code, and the confirmation that it was paid out. Each call starts a
// routine and answers its handler once, on the main thread, with either a
// result or a failure text (never both).
//
// Fails: an empty (after trimming) code is ArgumentNullError("code"), then
// a null handler ArgumentNullError("handler").

#include "engine/reflect/TypeRegistry.h"
#include "engine/routines/RoutineHandle.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Vellgate::Online {

class ICodeRedemptionServer {
public:
    // The payload is an object of the type asked for, or null on failure.
    using RawPayloadHandler =
        std::function<void(std::shared_ptr<void> payload, std::optional<std::string> errorMessage)>;
    template <class T>
    using GetPayloadCompleteHandler =
        std::function<void(std::shared_ptr<T> payload, std::optional<std::string> errorMessage)>;
    using PostPayoutConfirmationCompleteHandler =
        std::function<void(bool success, std::optional<std::string> errorMessage)>;

    virtual ~ICodeRedemptionServer() = default;

    // make creates the empty object the payload's JSON is read into.
    virtual Engine::RoutineHandle GetPayloadAsync(const std::string& code, const Engine::TypeInfo& type,
                                                  std::function<std::shared_ptr<void>()> make,
                                                  RawPayloadHandler handler) = 0;
    virtual Engine::RoutineHandle PostPayoutConfirmationAsync(const std::string& code,
                                                              PostPayoutConfirmationCompleteHandler handler) = 0;

    template <class T>
    Engine::RoutineHandle GetPayloadAsync(const std::string& code, GetPayloadCompleteHandler<T> handler) {
        RawPayloadHandler raw;
        if (handler)
            raw = [handler = std::move(handler)](std::shared_ptr<void> payload, std::optional<std::string> error) {
                handler(std::static_pointer_cast<T>(payload), std::move(error));
            };
        return GetPayloadAsync(
            code, Engine::TypeRegistry::Default().Get<T>(),
            [] { return std::static_pointer_cast<void>(std::make_shared<T>()); }, std::move(raw));
    }
};

} // namespace Vellgate::Online
