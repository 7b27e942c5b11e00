/*
 * Runs HTTP exchanges without blocking on the whole transfer. A request is set up, sent once, then
 * polled through isDone() until it is finished, failed or aborted. MakeEasy turns the stored
 * settings into a curl handle; while a curl multi handle is driven, the callbacks fill in headers
 * and body, and Finish records the outcome. Send() puts the handle in a multi handle shared by the
 * process, SendOnThisThread() in one of its own. The shared set has no lock, so requests sent
 * through it must be polled, aborted and destroyed on one thread.
 */
#include "engine/net/WebRequest.h"

#include "engine/base/AsciiText.h"
#include "engine/base/Errors.h"
#include "engine/loop/ExchangePacing.h"
#include "engine/loop/Time.h"
#include "engine/net/WebTransportSettings.h"

#include <algorithm>
#include <cctype>
#include <curl/curl.h>
#include <mutex>

namespace Engine {

namespace {

// Global setup must run once before other curl use, and requests may be created on several
// threads, hence the once flag.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

const char* AlreadySent = "The web request has already been sent.";

} // namespace

// Everything curl points at while a transfer runs. It lives on the heap behind the request's
// unique_ptr and must not move, because the curl handle keeps raw pointers to it, to errorBuffer
// and to the upload bytes.
struct WebRequest::State {
    std::string url;
    std::string method;
    int redirectLimit = 8;
    std::vector<std::pair<std::string, std::string>> requestHeaders;
    std::vector<std::uint8_t> upload;
    // Kept apart from upload.empty() so that a body set on purpose but empty is still sent, with
    // length 0.
    bool hasUpload = false;

    CURL* easy = nullptr;
    CURLM* ownMulti = nullptr; // the thread-driven path only
    // True while easy sits in the shared multi handle; Release and Abort use it to know whether to
    // take it out.
    bool inShared = false;
    curl_slist* headerList = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    bool sent = false;
    bool done = false;
    // Exists from sending until Finish, Abort or Release, whichever comes first.
    std::unique_ptr<ExchangeInFlight> inFlight;

    long code = 0;
    std::string error;
    std::vector<std::pair<std::string, std::string>> responseHeaders;
    std::vector<std::uint8_t> body;

    void Finish(CURLcode result);
    void Release();
};

namespace {

// The transfers started with Send(), driven from the main thread.
struct SharedTransfers {
    CURLM* multi = nullptr;
    int lastPolledFrame = -1;
    bool everPolled = false;

    SharedTransfers() {
        GlobalInit();
        multi = curl_multi_init();
    }

    // Moves all shared transfers forward, then hands each finished one its result. A poll caused
    // by one request can therefore complete others.
    void Poll() {
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            // The State pointer stored through CURLOPT_PRIVATE leads from the curl handle back to
            // its request.
            WebRequest::State* state = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&state));
            // Read the result before removing the handle, because removal invalidates msg.
            const CURLcode result = msg->data.result;
            curl_multi_remove_handle(multi, msg->easy_handle);
            if (state != nullptr) {
                state->inShared = false;
                state->Finish(result);
            }
        }
    }

    void PollOncePerFrame() {
        const int frame = Time::frameCount();
        // Many requests may be asked in one frame, but only the first question does the work; a
        // request sent after that moves on the next frame. The test is for a different frame, not
        // a later one, so a count that goes back to 0 still polls.
        if (everPolled && frame == lastPolledFrame) return;
        everPolled = true;
        lastPolledFrame = frame;
        Poll();
    }
};

SharedTransfers& Shared() {
    static SharedTransfers shared;
    return shared;
}

// Runs inside curl_multi_perform, possibly many times for one response. Returning any other count
// than the one received would make curl fail the transfer.
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* state = static_cast<WebRequest::State*>(user);
    state->body.insert(state->body.end(), data, data + size * count);
    return size * count;
}

// Called with one header line at a time, status lines included. Lines without a colon, such as the
// blank line that ends the headers, are accepted and ignored.
std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto* state = static_cast<WebRequest::State*>(user);
    const std::string line(data, size * count);
    if (line.rfind("HTTP/", 0) == 0) {
        // A new response of the redirect chain (or after an interim 1xx):
        // only the last one's headers count.
        state->responseHeaders.clear();
        return size * count;
    }
    const auto colon = line.find(':');
    if (colon == std::string::npos) return size * count;
    std::string name = Engine::AsciiText::Trim(line.substr(0, colon));
    std::string value = Engine::AsciiText::Trim(line.substr(colon + 1));
    if (name.empty()) return size * count;
    // "Vary: Accept" followed by "vary: Origin" leaves one entry, named "Vary", with the value
    // "Accept, Origin". The first spelling and position stay.
    for (auto& [existing, existingValue] : state->responseHeaders) {
        if (Engine::AsciiText::EqualsIgnoreCase(existing, name)) {
            existingValue += ", " + value;
            return size * count;
        }
    }
    state->responseHeaders.emplace_back(std::move(name), std::move(value));
    return size * count;
}

} // namespace

// Called once curl reports the transfer over. On failure the status is forced to 0, even if a
// status line had arrived, so a nonzero code means a complete exchange; body bytes received before
// the failure remain.
void WebRequest::State::Finish(CURLcode result) {
    done = true;
    if (result == CURLE_OK) {
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
    } else {
        code = 0;
        // curl's detailed text is preferred, and the generic text for the code fills in when the
        // buffer was left empty.
        error = errorBuffer[0] != '\0' ? std::string(errorBuffer) : std::string(curl_easy_strerror(result));
    }
    inFlight.reset();
}

// Frees in the order curl needs: the easy handle leaves its multi handle before cleanup, and the
// header list goes last because the easy handle refers to it. Pointers are cleared on the way, so
// a second call does nothing.
void WebRequest::State::Release() {
    if (easy != nullptr) {
        if (inShared) curl_multi_remove_handle(Shared().multi, easy);
        if (ownMulti != nullptr) curl_multi_remove_handle(ownMulti, easy);
        curl_easy_cleanup(easy);
        easy = nullptr;
    }
    inShared = false;
    if (ownMulti != nullptr) {
        curl_multi_cleanup(ownMulti);
        ownMulti = nullptr;
    }
    if (headerList != nullptr) {
        curl_slist_free_all(headerList);
        headerList = nullptr;
    }
    inFlight.reset();
}

WebRequest::WebRequest(std::string url, std::string method) : _state(std::make_unique<State>()) {
    _state->url = std::move(url);
    _state->method = std::move(method);
}

WebRequest::~WebRequest() { _state->Release(); }

void WebRequest::SetRedirectLimit(int limit) {
    if (_state->sent) throw InvalidOperationError(AlreadySent);
    _state->redirectLimit = limit;
}

void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
    if (_state->sent) throw InvalidOperationError(AlreadySent);
    for (auto& [existing, existingValue] : _state->requestHeaders) {
        // A replaced header keeps the spelling and position it was first given.
        if (Engine::AsciiText::EqualsIgnoreCase(existing, name)) {
            existingValue = value;
            return;
        }
    }
    _state->requestHeaders.emplace_back(name, value);
}

void WebRequest::SetUploadData(std::vector<std::uint8_t> bytes) {
    if (_state->sent) throw InvalidOperationError(AlreadySent);
    _state->upload = std::move(bytes);
    _state->hasUpload = true;
}

namespace {

// Builds the configured handle but starts nothing. It reads the transport settings at this moment,
// so later changes to them do not reach a request already sent.
CURL* MakeEasy(WebRequest::State& s) {
    GlobalInit();
    CURL* easy = curl_easy_init();
    if (easy == nullptr) throw InvalidOperationError("The web request could not be created.");
    const WebTransportSettings limits = WebTransportSettings::Current();
    curl_easy_setopt(easy, CURLOPT_URL, s.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &s);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, s.errorBuffer);
    // Stops curl from using signals for timeouts, which would not work in a program with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // The limit on redirects is separate from the one on the first URL; it keeps a server from
    // sending the transfer on to another protocol.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    if (s.redirectLimit > 0) {
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(s.redirectLimit));
    } else {
        // With a limit of 0 or less, a 3xx response is itself the result. With a positive limit,
        // one redirect too many fails the exchange.
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    }
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 demands that the certificate names the host being contacted.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!limits.extraCaFile.empty()) {
        // CAINFO replaces the default bundle; the system folder stays trusted
        // through CAPATH, so the extra file adds to the store.
        char* defaultPath = nullptr;
        curl_easy_getinfo(easy, CURLINFO_CAPATH, &defaultPath);
        curl_easy_setopt(easy, CURLOPT_CAPATH, defaultPath != nullptr ? defaultPath : "/etc/ssl/certs");
        curl_easy_setopt(easy, CURLOPT_CAINFO, limits.extraCaFile.c_str());
    }
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTimeoutSeconds * 1000.0));
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, limits.lowSpeedBytesPerSecond);
    // Rounds to whole seconds with a floor of 1: 2.5 becomes 3, while 0.3 would become 0, which
    // curl takes as no limit at all.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, std::max(1L, static_cast<long>(limits.lowSpeedSeconds + 0.5)));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &s);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &s);

    if (s.method == "GET") {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else if (s.method == "HEAD") {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else {
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, s.method.c_str());
    }
    if (s.hasUpload || s.method == "POST" || s.method == "PUT") {
        // The whole body with its length: never chunked.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(s.upload.size()));
        // curl keeps this pointer and does not copy the bytes, so upload must stay unchanged until
        // the transfer ends. An empty body passes "" because a null pointer would make curl ask a
        // read callback for data.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS,
                         s.upload.empty() ? "" : reinterpret_cast<const char*>(s.upload.data()));
        // Setting post fields turns the request into a POST, so the GET method has to be named
        // again. Other methods outside GET and HEAD were already named above.
        if (s.method == "GET") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "GET");
    }

    bool ownAccept = false, ownExpect = false, ownContentType = false;
    for (const auto& [name, value] : s.requestHeaders) {
        if (Engine::AsciiText::EqualsIgnoreCase(name, "Accept")) ownAccept = true;
        if (Engine::AsciiText::EqualsIgnoreCase(name, "Expect")) ownExpect = true;
        if (Engine::AsciiText::EqualsIgnoreCase(name, "Content-Type")) ownContentType = true;
        // For curl "Name;" sends a header with an empty value, whereas "Name:" would remove it.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        s.headerList = curl_slist_append(s.headerList, line.c_str());
    }
    // A header given with no value removes curl's own.
    if (!ownAccept) s.headerList = curl_slist_append(s.headerList, "Accept:");
    if (!ownExpect) s.headerList = curl_slist_append(s.headerList, "Expect:");
    // With post fields curl would add a form content type of its own; a body given by the caller
    // goes out without one unless the caller set it.
    if (!ownContentType && s.hasUpload) s.headerList = curl_slist_append(s.headerList, "Content-Type:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, s.headerList);
    return easy;
}

} // namespace

void WebRequest::Send() {
    if (_state->sent) throw InvalidOperationError(AlreadySent);
    // Comes before sent is set, so if no handle can be created the request still counts as unsent
    // and in-flight counting has not begun.
    _state->easy = MakeEasy(*_state);
    _state->sent = true;
    _state->inFlight = std::make_unique<ExchangeInFlight>();
    // This only queues the transfer; the network work happens in later polls.
    curl_multi_add_handle(Shared().multi, _state->easy);
    _state->inShared = true;
}

void WebRequest::SendOnThisThread() {
    if (_state->sent) throw InvalidOperationError(AlreadySent);
    _state->easy = MakeEasy(*_state);
    _state->sent = true;
    _state->inFlight = std::make_unique<ExchangeInFlight>();
    _state->ownMulti = curl_multi_init();
    curl_multi_add_handle(_state->ownMulti, _state->easy);
}

// Does the work as well as answering, so a transfer advances only if somebody keeps asking. Before
// sending it does nothing and returns the current flag.
bool WebRequest::isDone() {
    State& s = *_state;
    if (s.done || !s.sent) return s.done;
    if (s.ownMulti != nullptr) {
        int running = 0;
        curl_multi_perform(s.ownMulti, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(s.ownMulti, &left)) {
            if (msg->msg == CURLMSG_DONE) {
                const CURLcode result = msg->data.result;
                s.Finish(result);
            }
        }
        // Waits up to 10 ms for network activity, so a caller looping on isDone() does not spin
        // the processor.
        if (!s.done) curl_multi_poll(s.ownMulti, nullptr, 0, 10, nullptr);
    } else {
        Shared().PollOncePerFrame();
    }
    return s.done;
}

void WebRequest::Abort() {
    State& s = *_state;
    // A finished exchange keeps its result; aborting it later changes nothing.
    if (s.done) return;
    if (s.easy != nullptr) {
        // Leaving the multi handle stops the transfer, and no callback runs for it afterwards. The
        // easy handle itself is kept until Release.
        if (s.inShared) curl_multi_remove_handle(Shared().multi, s.easy);
        if (s.ownMulti != nullptr) curl_multi_remove_handle(s.ownMulti, s.easy);
        s.inShared = false;
    }
    s.done = true;
    s.code = 0;
    s.error = "Request aborted";
    s.inFlight.reset();
}

long WebRequest::responseCode() const { return _state->code; }
const std::string& WebRequest::error() const { return _state->error; }
const std::vector<std::pair<std::string, std::string>>& WebRequest::responseHeaders() const {
    return _state->responseHeaders;
}
const std::vector<std::uint8_t>& WebRequest::downloadedBytes() const { return _state->body; }
const std::string& WebRequest::url() const { return _state->url; }

// Goes past the once-per-frame check and does not record the frame, so isDone() may still poll in
// the same frame.
void WebRequest::PollShared() { Shared().Poll(); }

} // namespace Engine
