#pragma once
// One HTTP exchange over libcurl.
//
// Send() hands the request to the process's shared transfer set, which is
// driven at most once a frame from the main thread (isDone() of any request
// polls it when the frame count has moved). SendOnThisThread() instead
// drives a transfer set of the request's own from whichever thread calls
// isDone(), for a fetch that blocks its caller.
//
// What reaches the wire: the method, the given headers, the body with its
// length (never chunked); curl's own "Accept" and "Expect" are suppressed,
// no "User-Agent" is sent, no decompression is asked for or done. Redirects
// are followed up to redirectLimit; only the final response's headers are
// kept, a name repeated there merged into one value joined by ", ".
// Certificates and host names are always verified (WebTransportSettings).
//
// After isDone(): responseCode() is the final status, or 0 when the exchange
// failed (refused, reset, cut short, too many redirects, time limits), with
// error() saying why. While a request is in flight it counts as an outside
// exchange for the headless loop's pacing.
//
// Fails: Send twice, or setting up after Send, is InvalidOperationError
// "The web request has already been sent.". Main thread only for Send();
// one thread at a time for SendOnThisThread().

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

class WebRequest {
public:
    WebRequest(std::string url, std::string method);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    void SetRedirectLimit(int limit);
    // Replaces an earlier value of the same name (names ignore case).
    void SetRequestHeader(const std::string& name, const std::string& value);
    void SetUploadData(std::vector<std::uint8_t> bytes);

    void Send();
    void SendOnThisThread();
    bool isDone();
    // Stops the exchange; isDone() is true afterwards with error "Request aborted".
    void Abort();

    long responseCode() const;
    const std::string& error() const;
    // In arrival order of the first occurrence of each name.
    const std::vector<std::pair<std::string, std::string>>& responseHeaders() const;
    const std::vector<std::uint8_t>& downloadedBytes() const;
    const std::string& url() const;

    // Main thread: drives the shared transfer set once (tests; frames do it
    // through isDone()).
    static void PollShared();

    struct State;

private:
    std::unique_ptr<State> _state;
};

} // namespace Engine
