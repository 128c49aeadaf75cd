#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace test {

/// A real HTTP server on 127.0.0.1, at a free port, that records what it is asked. A path without a reply gets 404.
/// Paths may be given with or without their first "/". One that ends in "*" stands for all that begin so; the exact
/// path wins over those, and the longest beginning over shorter ones.
class LoopbackServer
{
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    struct Request
    {
        std::string method;
        /// Decoded, with its first "/".
        std::string path;
        /// The path and the query, and the query alone, as they were sent.
        std::string target;
        std::string rawQuery;
        Table query;
        /// By their names in small letters.
        Table headers;
        std::string body;

        /// The body decoded as a form.
        Table form() const;
    };

    struct Response
    {
        std::string body;
        int status = 200;
        /// A web view shows the body only when this is "text/html".
        std::string contentType = "application/octet-stream";
        Table headers;
        /// Nothing is sent until `release` is called.
        bool held = false;
        /// The whole body is announced, but the connection is cut after half of it.
        bool cutShort = false;
    };

    /// Runs on one of the server's threads.
    using Responder = std::function<Response(const Request&)>;

    LoopbackServer();
    ~LoopbackServer();

    /// "http://127.0.0.1:PORT/", followed by `path`.
    std::string url(std::string_view path = {}) const;

    /// Each replaces what the path had before.
    void reply(std::string_view path, std::string body, int status = 200);
    void respond(std::string_view path, Response response);
    void compute(std::string_view path, Responder responder);
    /// Sends the replies that are being held. Later ones are held again.
    void release();

    /// The requests to a path so far, oldest first. Each is recorded before it is answered.
    std::vector<Request> requests(std::string_view path = "*") const;

private:
    class Server;

    std::unique_ptr<Server> server_;
};

} // namespace test
