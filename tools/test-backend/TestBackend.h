#pragma once
// A local HTTP(S) backend on 127.0.0.1 for the online tests. Both listeners
// take free ports; the https one serves a certificate for 127.0.0.1 signed
// by an authority made at start, written to caFile() for the client to add.
//
// A route answers from its script (status, headers, body, delay, fault) or
// from a handler a later feature adds with Handle(). Unknown paths answer
// 404. Built-in routes: "/redirect/<n>" answers 302 to "/redirect/<n-1>"
// down to "/redirect/0", which answers 200 "done".
//
// Every request is logged (method, path, query, headers as they reached the
// wire) before it is answered.
//
// Waits (delays, stalls, drips) end early when the backend stops, so Stop()
// never hangs on a scripted fault.

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
class SSLServer;
struct Request;
struct Response;
} // namespace httplib

namespace Vellgate::Tools::TestBackend {

class TestCertificates;

enum class Fault {
    None,
    // Holds the answer back for stallSeconds before any header is sent.
    StallBeforeHeaders,
    // Sends the body one byte at a time, dripInterval apart.
    Drip,
    // Sends half the body, then closes the connection.
    CloseMidBody,
    // Declares a "Content-Length" longer than the body it sends.
    LongContentLength,
    // "Content-Encoding: gzip" over bytes that start like gzip but are not.
    BadGzip,
};

struct ScriptedAnswer {
    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::string contentType = "text/plain";
    std::chrono::milliseconds delay{0};
    Fault fault = Fault::None;
    std::chrono::milliseconds stall{60000};
    std::chrono::milliseconds dripInterval{20};
};

// A 5xx answer with the backend's error envelope and, when given, "Retry-After".
ScriptedAnswer ServerError(int status, const std::string& retryAfter = {},
                           const std::string& errorCode = "ServerError");

struct LoggedRequest {
    std::string method;
    std::string path;
    std::string query;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    // "" when absent; names ignore case.
    std::string Header(const std::string& name) const;
    bool HasHeader(const std::string& name) const;
};

class TestBackend {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    TestBackend();
    ~TestBackend();
    TestBackend(const TestBackend&) = delete;
    TestBackend& operator=(const TestBackend&) = delete;

    // Listens on both ports; throws std::runtime_error when it cannot.
    void Start();
    void Stop();

    int httpPort() const { return _httpPort; }
    int httpsPort() const { return _httpsPort; }
    std::string httpUrl(const std::string& path = "/") const;
    std::string httpsUrl(const std::string& path = "/") const;
    const std::filesystem::path& caFile() const { return _caFile; }

    void Script(const std::string& path, ScriptedAnswer answer);
    void Handle(const std::string& method, const std::string& path, Handler handler);
    void ClearScripts();

    // Answers with a script from a handler (a responder's scripted faults).
    void Serve(const ScriptedAnswer& answer, httplib::Response& response) { Answer(answer, response); }

    std::vector<LoggedRequest> RequestLog() const;
    void ClearLog();
    // Time of the last request, or of the start.
    std::chrono::steady_clock::time_point lastActivity() const;

private:
    void Route(const httplib::Request& request, httplib::Response& response);
    void Answer(const ScriptedAnswer& answer, httplib::Response& response);
    // False when the backend stopped during the wait.
    bool Wait(std::chrono::milliseconds duration);
    void Install(httplib::Server& server);

    std::unique_ptr<TestCertificates> _certificates;
    std::unique_ptr<httplib::Server> _http;
    std::unique_ptr<httplib::SSLServer> _https;
    std::thread _httpThread;
    std::thread _httpsThread;
    int _httpPort = 0;
    int _httpsPort = 0;
    std::filesystem::path _caFile;

    mutable std::mutex _lock;
    std::condition_variable _stopSignal;
    bool _stopping = false;
    std::map<std::string, ScriptedAnswer> _scripts;
    std::map<std::pair<std::string, std::string>, Handler> _handlers;
    std::vector<LoggedRequest> _log;
    std::chrono::steady_clock::time_point _lastActivity;
};

} // namespace Vellgate::Tools::TestBackend
