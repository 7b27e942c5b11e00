#include "test-backend/TestBackend.h"

#include "test-backend/TestCertificates.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <httplib.h>
#include <optional>
#include <random>
#include <stdexcept>

namespace Vellgate::Tools::TestBackend {

namespace {

bool EqualsIgnoreCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Headers the server library adds to a request itself; they never were on the wire.
bool IsPseudoHeader(const std::string& name) {
    return name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT";
}

std::string QueryOf(const std::string& target) {
    const auto q = target.find('?');
    return q == std::string::npos ? std::string() : target.substr(q);
}

} // namespace

ScriptedAnswer ServerError(int status, const std::string& retryAfter, const std::string& errorCode) {
    ScriptedAnswer answer;
    answer.status = status;
    answer.contentType = "application/json; charset=utf-8";
    answer.body = "{\"result\":null,\"error\":{\"code\":\"" + errorCode + "\",\"message\":\"Scripted failure\"}}";
    if (!retryAfter.empty()) answer.headers.emplace_back("Retry-After", retryAfter);
    return answer;
}

std::string LoggedRequest::Header(const std::string& name) const {
    for (const auto& [n, v] : headers) {
        if (EqualsIgnoreCase(n, name)) return v;
    }
    return {};
}

bool LoggedRequest::HasHeader(const std::string& name) const {
    return std::any_of(headers.begin(), headers.end(),
                       [&](const auto& pair) { return EqualsIgnoreCase(pair.first, name); });
}

TestBackend::TestBackend() = default;

TestBackend::~TestBackend() { Stop(); }

void TestBackend::Install(httplib::Server& server) {
    auto route = [this](const httplib::Request& request, httplib::Response& response) { Route(request, response); };
    server.Get(".*", route);
    server.Post(".*", route);
    server.Put(".*", route);
    server.Delete(".*", route);
    server.Patch(".*", route);
    server.set_keep_alive_max_count(100);
    // An idle kept-alive connection holds a server thread; a short wait lets
    // Stop() return quickly.
    server.set_keep_alive_timeout(1);
    server.new_task_queue = [] { return new httplib::ThreadPool(16); };
}

void TestBackend::Start() {
    if (_http) return;
    _stopping = false;
    _lastActivity = std::chrono::steady_clock::now();
    _certificates = std::make_unique<TestCertificates>();
    std::random_device random;
    _caFile = std::filesystem::temp_directory_path() / ("vellgate-test-ca-" + std::to_string(random()) + ".pem");
    {
        std::ofstream out(_caFile, std::ios::binary | std::ios::trunc);
        out << _certificates->caPem();
        if (!out) throw std::runtime_error("test backend: cannot write " + _caFile.string());
    }
    _http = std::make_unique<httplib::Server>();
    _https = std::make_unique<httplib::SSLServer>(_certificates->serverCertificate(), _certificates->serverKey());
    if (!_https->is_valid()) throw std::runtime_error("test backend: the https listener is not valid");
    Install(*_http);
    Install(*_https);
    _httpPort = _http->bind_to_any_port("127.0.0.1");
    _httpsPort = _https->bind_to_any_port("127.0.0.1");
    if (_httpPort <= 0 || _httpsPort <= 0) throw std::runtime_error("test backend: cannot bind on 127.0.0.1");
    _httpThread = std::thread([this] { _http->listen_after_bind(); });
    _httpsThread = std::thread([this] { _https->listen_after_bind(); });
    // The sockets are bound already, so a client that connects now waits
    // in the backlog; this only keeps Start() from racing Stop().
    while (!_http->is_running() || !_https->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void TestBackend::Stop() {
    {
        std::lock_guard lock(_lock);
        _stopping = true;
    }
    _stopSignal.notify_all();
    if (_http) _http->stop();
    if (_https) _https->stop();
    if (_httpThread.joinable()) _httpThread.join();
    if (_httpsThread.joinable()) _httpsThread.join();
    _http.reset();
    _https.reset();
    if (!_caFile.empty()) {
        std::error_code ignored;
        std::filesystem::remove(_caFile, ignored);
        _caFile.clear();
    }
}

std::string TestBackend::httpUrl(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_httpPort) + path;
}

std::string TestBackend::httpsUrl(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(_httpsPort) + path;
}

void TestBackend::Script(const std::string& path, ScriptedAnswer answer) {
    std::lock_guard lock(_lock);
    _scripts[path] = std::move(answer);
}

void TestBackend::Handle(const std::string& method, const std::string& path, Handler handler) {
    std::lock_guard lock(_lock);
    _handlers[{method, path}] = std::move(handler);
}

void TestBackend::ClearScripts() {
    std::lock_guard lock(_lock);
    _scripts.clear();
    _handlers.clear();
}

std::vector<LoggedRequest> TestBackend::RequestLog() const {
    std::lock_guard lock(_lock);
    return _log;
}

void TestBackend::ClearLog() {
    std::lock_guard lock(_lock);
    _log.clear();
}

std::chrono::steady_clock::time_point TestBackend::lastActivity() const {
    std::lock_guard lock(_lock);
    return _lastActivity;
}

bool TestBackend::Wait(std::chrono::milliseconds duration) {
    std::unique_lock lock(_lock);
    return !_stopSignal.wait_for(lock, duration, [this] { return _stopping; });
}

void TestBackend::Route(const httplib::Request& request, httplib::Response& response) {
    LoggedRequest logged;
    logged.method = request.method;
    logged.path = request.path;
    logged.query = QueryOf(request.target);
    for (const auto& [name, value] : request.headers) {
        if (!IsPseudoHeader(name)) logged.headers.emplace_back(name, value);
    }
    logged.body = request.body;
    Handler handler;
    std::optional<ScriptedAnswer> script;
    {
        std::lock_guard lock(_lock);
        _log.push_back(logged);
        _lastActivity = std::chrono::steady_clock::now();
        if (auto it = _handlers.find({request.method, request.path}); it != _handlers.end()) handler = it->second;
        if (auto it = _scripts.find(request.path); it != _scripts.end()) script = it->second;
    }
    if (handler) {
        handler(request, response);
        return;
    }
    if (script) {
        Answer(*script, response);
        return;
    }
    const std::string prefix = "/redirect/";
    if (request.path.rfind(prefix, 0) == 0) {
        const int left = std::atoi(request.path.c_str() + prefix.size());
        if (left > 0) {
            response.status = 302;
            response.set_header("Location", prefix + std::to_string(left - 1));
        } else {
            ScriptedAnswer done;
            done.body = "done";
            Answer(done, response);
        }
        return;
    }
    ScriptedAnswer missing;
    missing.status = 404;
    missing.body = "not found";
    Answer(missing, response);
}

void TestBackend::Answer(const ScriptedAnswer& answer, httplib::Response& response) {
    if (answer.delay.count() > 0 && !Wait(answer.delay)) return;
    if (answer.fault == Fault::StallBeforeHeaders && !Wait(answer.stall)) return;
    response.status = answer.status;
    for (const auto& [name, value] : answer.headers)
        response.set_header(name, value);
    std::string body = answer.body;
    if (answer.fault == Fault::BadGzip) {
        response.set_header("Content-Encoding", "gzip");
        body = std::string("\x1f\x8b\x08\x00", 4) + "this is not deflate data";
    }
    // Bodies go out through a provider of fixed length: the server library
    // then never compresses or rewrites them, so every byte is the script's.
    std::size_t declared = body.size();
    std::size_t sent = body.size();
    if (answer.fault == Fault::CloseMidBody) sent = body.size() / 2;
    if (answer.fault == Fault::LongContentLength) declared = body.size() + 100;
    auto shared = std::make_shared<std::string>(std::move(body));
    const bool drip = answer.fault == Fault::Drip;
    const auto interval = answer.dripInterval;
    response.set_content_provider(
        declared, answer.contentType,
        [this, shared, sent, drip, interval](std::size_t offset, std::size_t, httplib::DataSink& sink) {
            if (offset >= sent) return false;
            if (drip) {
                if (offset > 0 && !Wait(interval)) return false;
                sink.write(shared->data() + offset, 1);
                return true;
            }
            sink.write(shared->data() + offset, sent - offset);
            return true;
        });
}

} // namespace Vellgate::Tools::TestBackend
