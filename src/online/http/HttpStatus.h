/*
 * Names the common HTTP codes and turns a code into text. The codes are plain 32-bit integers
 * rather than an enum, so a number without a name here can still be stored, compared and passed to
 * ToString without a cast.
 */
#pragma once
// Status codes and their reason phrases; any other code reads "Unknown <code>".

#include <cstdint>
#include <string>

namespace Vellgate::Online::Http {

class HttpStatus {
public:
    // Holds constants and a static function, so there is nothing to instantiate.
    HttpStatus() = delete;
    // The hundreds digit gives the class of an answer: 2xx success, 3xx redirection, 4xx client
    // error, 5xx server error.
    static constexpr std::int32_t Continue = 100, SwitchingProtocols = 101, OK = 200, Created = 201, Accepted = 202,
                                  NonAuthoritativeInformation = 203, NoContent = 204, ResetContent = 205,
                                  PartialContent = 206, MultipleChoices = 300, MovedPermanently = 301, Found = 302,
                                  SeeOther = 303, NotModified = 304, UseProxy = 305, TemporaryRedirect = 307,
                                  BadRequest = 400, Unauthorized = 401, PaymentRequired = 402, Forbidden = 403,
                                  NotFound = 404, MethodNotAllowed = 405, NotAcceptable = 406,
                                  ProxyAuthenticationRequired = 407, RequestTimeout = 408, Conflict = 409, Gone = 410,
                                  LengthRequired = 411, PreconditionFailed = 412, RequestEntityTooLarge = 413,
                                  RequestUriTooLong = 414, UnsupportedMediaType = 415,
                                  RequestedRangeNotSatisfiable = 416, ExpectationFailed = 417,
                                  InternalServerError = 500, NotImplemented = 501, BadGateway = 502,
                                  ServiceUnavailable = 503, GatewayTimeout = 504, HttpVersionNotSupported = 505;

    // Returns a new string, so the caller owns the text.
    static std::string ToString(std::int32_t status);
};

} // namespace Vellgate::Online::Http
