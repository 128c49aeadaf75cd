/*
 * Runs an HTTP server on background threads and answers from a table of routes that a test may
 * change while it runs. A connection comes in through process_and_close_socket, which notes its
 * socket, and reaches the one handler, which records the request, looks up a responder and writes
 * what that returns. One mutex guards the routes, the requests, the open sockets and the two
 * values that held replies wait for, releases_ and stopping_. The public class roots the paths it
 * is given and hands the work to the hidden Server.
 */
#include "support/LoopbackServer.h"

#include "runtime/base/Text.h"

#include <httplib.h>

#include <set>

namespace test {
namespace {

using Request = LoopbackServer::Request;
using Response = LoopbackServer::Response;

constexpr char HOST[] = "127.0.0.1";
/// Each held reply takes one.
constexpr std::size_t THREADS = 16;
constexpr time_t TIMEOUT_SECONDS = 60;

std::string rooted(std::string_view path)
{
    return std::string(path.starts_with('/') ? "" : "/").append(path);
}

bool matches(std::string_view pattern, std::string_view path)
{
    return pattern.ends_with('*') ? path.starts_with(pattern.substr(0, pattern.size() - 1)) : path == pattern;
}

// Of a name that is given twice, the table keeps one value.
LoopbackServer::Table decodeFields(const std::string& text)
{
    httplib::Params fields;
    httplib::detail::parse_query_text(text, fields);
    return {fields.begin(), fields.end()};
}

Request toRequest(const httplib::Request& received)
{
    Request request{.method = received.method, .path = received.path, .target = received.target, .body = received.body};
    // For "/a?b=1" the mark is at 2 and the raw query is "b=1". Without a mark it stays empty, and
    // so does the table made from it.
    if (const std::size_t mark = request.target.find('?'); mark != std::string::npos)
        request.rawQuery = request.target.substr(mark + 1);
    request.query = decodeFields(request.rawQuery);
    for (const auto& [name, value] : received.headers)
        request.headers[rt::toLower(name)] = value;
    return request;
}

void fill(httplib::Response& sent, const Response& response)
{
    sent.status = response.status;
    sent.headers.insert(response.headers.begin(), response.headers.end());
    if (!response.cutShort) {
        sent.set_content(response.body, response.contentType);
        return;
    }
    // The length of the whole body is announced, then the provider writes half and gives false,
    // which makes the library give up: of 9 bytes, 4 are sent. It runs after this function has
    // returned, so it holds its own copy of the body.
    sent.set_content_provider(response.body.size(), response.contentType,
                              [body = response.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                  sink.write(body.data(), body.size() / 2);
                                  return false;
                              });
}

} // namespace

class LoopbackServer::Server final : private httplib::Server
{
public:
    // The port is bound before the listener starts, so a failure is thrown here and not on another
    // thread. The wait at the end makes sure that `stop` finds a running server, even when the
    // object is destroyed at once.
    Server()
    {
        new_task_queue = [] { return new httplib::ThreadPool(THREADS); };
        const auto handler = [this](const httplib::Request& in, httplib::Response& out) { answer(toRequest(in), out); };
        Get(".*", handler).Post(".*", handler);
        set_tcp_nodelay(true);
        // The library's default would let two test programs share one port.
        set_socket_options([](socket_t) {});
        port_ = bind_to_any_port(HOST);
        if (port_ < 0)
            throw std::runtime_error("no free port on the loopback interface");
        listener_ = std::thread([this] { listen_after_bind(); });
        while (!is_running())
            std::this_thread::yield();
    }

    // The order matters. With stopping_ set under the mutex, a connection is either in the set and
    // shut down here, or sees the flag and is closed unserved. Then `release` wakes the held
    // replies, whose wait also ends on stopping_. Only then can the join return, because the
    // listener waits for its worker threads.
    ~Server() override
    {
        {
            const std::scoped_lock lock(mutex_);
            stopping_ = true;
            for (const socket_t connection : connections_)
                ::shutdown(connection, SHUT_RDWR);
        }
        release();
        stop();
        listener_.join();
    }

    int port() const { return port_; }

    void route(const std::string& pattern, Responder responder)
    {
        const std::scoped_lock lock(mutex_);
        routes_[pattern] = std::move(responder);
    }

    // Raises a count instead of setting a flag, so that later replies are held again: one that
    // arrived at count 3 goes out at 4, while one that arrives after that notes 4 and waits for 5.
    void release()
    {
        const std::scoped_lock lock(mutex_);
        ++releases_;
        released_.notify_all();
    }

    std::vector<Request> requests() const
    {
        const std::scoped_lock lock(mutex_);
        return requests_;
    }

private:
    /// Serves one request on each connection, and knows the open ones: the library's own version would make stopping
    /// wait seconds for a connection that a client has opened in advance.
    bool process_and_close_socket(socket_t connection) override
    {
        // The lock is given up while the connection is served, because `answer` takes the same
        // mutex.
        std::unique_lock lock(mutex_);
        if (!stopping_) {
            connections_.insert(connection);
            lock.unlock();
            httplib::detail::process_client_socket(connection, TIMEOUT_SECONDS, 0, TIMEOUT_SECONDS, 0,
                                                   [this](httplib::Stream& stream) {
                                                       bool closed = false;
                                                       return process_request(stream, true, closed, nullptr);
                                                   });
            lock.lock();
            // The socket leaves the set before it is closed, and under the lock. Its number may be
            // used again at once, and the destructor would then shut down something else.
            connections_.erase(connection);
        }
        return ::close(connection) == 0;
    }

    Responder responderFor(const std::string& path) const
    {
        if (const auto exact = routes_.find(path); exact != routes_.end())
            return exact->second;
        for (std::size_t length = path.size(); length > 0; --length)
            if (const auto found = routes_.find(path.substr(0, length) + '*'); found != routes_.end())
                return found->second;
        return [](const Request&) { return Response{.status = 404}; };
    }

    void answer(const Request& request, httplib::Response& sent)
    {
        std::unique_lock lock(mutex_);
        requests_.push_back(request);
        // Noted before the responder runs, so that a release during its run lets this reply go
        // too.
        const int releasesBefore = releases_;
        const Responder responder = responderFor(request.path);
        lock.unlock();

        // Runs without the mutex, so a responder may itself call the server, and a slow one does
        // not hold up other requests.
        const Response response = responder(request);
        lock.lock();
        released_.wait(lock, [&] { return !response.held || stopping_ || releases_ > releasesBefore; });
        fill(sent, response);
    }

    int port_ = 0;
    std::thread listener_;

    mutable std::mutex mutex_;
    std::condition_variable released_;
    std::map<std::string, Responder> routes_;
    std::vector<Request> requests_;
    std::set<socket_t> connections_;
    int releases_ = 0;
    bool stopping_ = false;
};

LoopbackServer::Table LoopbackServer::Request::form() const
{
    return decodeFields(body);
}

LoopbackServer::LoopbackServer() : server_(std::make_unique<Server>()) {}

// Stands here because the pointer can destroy a Server only where that type is complete.
LoopbackServer::~LoopbackServer() = default;

std::string LoopbackServer::url(std::string_view path) const
{
    return "http://" + std::string(HOST) + ":" + std::to_string(server_->port()) + rooted(path);
}

void LoopbackServer::reply(std::string_view path, std::string body, int status)
{
    respond(path, {.body = std::move(body), .status = status});
}

void LoopbackServer::respond(std::string_view path, Response response)
{
    compute(path, [response = std::move(response)](const Request&) { return response; });
}

void LoopbackServer::compute(std::string_view path, Responder responder)
{
    server_->route(rooted(path), std::move(responder));
}

void LoopbackServer::release()
{
    server_->release();
}

std::vector<Request> LoopbackServer::requests(std::string_view path) const
{
    std::vector<Request> found = server_->requests();
    std::erase_if(found, [pattern = rooted(path)](const Request& request) { return !matches(pattern, request.path); });
    return found;
}

} // namespace test
