/*
 * Spells the HTTP methods, the gzip coding and header names once, so that callers share the exact
 * text that goes on the wire. The constants are pointers to literals: compare their text, since ==
 * on two const char* compares addresses. Header names are case-insensitive in HTTP and
 * RequestExtensions matches them so, while methods are case-sensitive, which is why Request
 * upper-cases the method it is given.
 */
#pragma once
// The library's constant texts: methods, the content coding and header
// names (the media types are members of ContentType).

namespace Vellgate::Online::Http {

namespace Method {
inline constexpr const char* Get = "GET";
inline constexpr const char* Post = "POST";
inline constexpr const char* Put = "PUT";
inline constexpr const char* Delete = "DELETE";
} // namespace Method

namespace ContentEncoding {
inline constexpr const char* Gzip = "gzip";
}

namespace Header {
// Qualify these names rather than importing the namespace: inside Http, plain ContentType is the
// media type class and ContentEncoding a namespace, and both names exist here too.
inline constexpr const char* Vary = "Vary";
inline constexpr const char* Expires = "Expires";
inline constexpr const char* ETag = "ETag";
// Sends back an earlier answer's ETag, as If-Modified-Since does its Last-Modified; a 304 then
// means the stored body still holds.
inline constexpr const char* IfNoneMatch = "If-None-Match";
inline constexpr const char* IfModifiedSince = "If-Modified-Since";
inline constexpr const char* LastModified = "Last-Modified";
inline constexpr const char* Date = "Date";
inline constexpr const char* ContentLocation = "Content-Location";
inline constexpr const char* CacheControl = "Cache-Control";
inline constexpr const char* AcceptEncoding = "Accept-Encoding";
inline constexpr const char* ContentEncoding = "Content-Encoding";
inline constexpr const char* ContentLength = "Content-Length";
inline constexpr const char* ContentType = "Content-Type";
inline constexpr const char* RetryAfter = "Retry-After";
inline constexpr const char* Accept = "Accept";
inline constexpr const char* AcceptCharset = "Accept-Charset";
inline constexpr const char* AcceptLanguage = "Accept-Language";
inline constexpr const char* Authorization = "Authorization";
inline constexpr const char* Connection = "Connection";
inline constexpr const char* Cookie = "Cookie";
inline constexpr const char* Expect = "Expect";
inline constexpr const char* Forwarded = "Forwarded";
inline constexpr const char* Host = "Host";
inline constexpr const char* IfMatch = "If-Match";
inline constexpr const char* IfUnmodifiedSince = "If-Unmodified-Since";
inline constexpr const char* MaxForwards = "Max-Forwards";
inline constexpr const char* Origin = "Origin";
inline constexpr const char* Pragma = "Pragma";
inline constexpr const char* Range = "Range";
inline constexpr const char* UserAgent = "User-Agent";
// HTTP itself spells this name with a single r in the middle; "Referrer" would be a different
// header.
inline constexpr const char* Referer = "Referer";
inline constexpr const char* ContentLanguage = "Content-Language";
inline constexpr const char* ContentRange = "Content-Range";
inline constexpr const char* Location = "Location";
inline constexpr const char* Server = "Server";
inline constexpr const char* SetCookie = "Set-Cookie";
inline constexpr const char* WWWAuthenticate = "WWW-Authenticate";
} // namespace Header

} // namespace Vellgate::Online::Http
