/*
 * Maps a numeric status to an English reason phrase through one switch, with no table or state, so
 * it can be called from any thread. The case labels are plain numbers, not the constants of
 * HttpStatus: a code added there still reads as unknown until it gets a case here.
 */
#include "online/http/HttpStatus.h"

namespace Vellgate::Online::Http {

// The phrase depends on the number alone; the text a server sent with its answer is
// IResponse::message() and may differ.
std::string HttpStatus::ToString(std::int32_t status) {
    switch (status) {
    case 100:
        return "Continue";
    case 101:
        return "Switching Protocols";
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 202:
        return "Accepted";
    case 203:
        return "Non-Authoritative Information";
    case 204:
        return "No Content";
    case 205:
        return "Reset Content";
    case 206:
        return "Partial Content";
    case 300:
        return "Multiple Choices";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 303:
        return "See Other";
    case 304:
        return "Not Modified";
    case 305:
        return "Use Proxy";
    case 307:
        return "Temporary Redirect";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 402:
        return "Payment Required";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 406:
        return "Not Acceptable";
    case 407:
        return "Proxy Authentication Required";
    // The phrases can't be derived from the constants' names: this one is RequestTimeout in the
    // header but "Request Time-out" here.
    case 408:
        return "Request Time-out";
    case 409:
        return "Conflict";
    case 410:
        return "Gone";
    case 411:
        return "Length Required";
    case 412:
        return "Precondition Failed";
    case 413:
        return "Request Entity Too Large";
    case 414:
        return "Request-URI Too Long";
    case 415:
        return "Unsupported Media Type";
    case 416:
        return "Requested range not satisfiable";
    case 417:
        return "Expectation Failed";
    case 500:
        return "Internal Server Error";
    case 501:
        return "Not Implemented";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    case 504:
        return "Gateway Time-out";
    case 505:
        return "HTTP Version not supported";
    // Takes codes without a case, valid or not, so there is no failure to handle: 429 gives
    // "Unknown 429" and -1 gives "Unknown -1".
    default:
        return "Unknown " + std::to_string(status);
    }
}

} // namespace Vellgate::Online::Http
