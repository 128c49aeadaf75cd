#include "desktop/http/CurlHttpClient.h"
#include "desktop/ports/PluginHttpClient.h"
#include "support/Hostile.h"
#include "support/LoopbackServer.h"
#include "support/RuntimeHarness.h"

#include <gmock/gmock.h>

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTimer>

#include <dlfcn.h>
#include <netdb.h>

#include <condition_variable>
#include <fstream>
#include <mutex>

namespace {

using namespace testing;
using namespace std::chrono_literals;

/// The one name whose lookups are held, as a name server that never answers would hold them, until the test answers
/// them or some time has passed: long enough for a client that waits for a lookup to fail its test, and short enough
/// that the test then ends.
constexpr std::string_view UNANSWERED = "unanswered.invalid";
constexpr auto LOOKUP_PATIENCE = 20s;

struct HeldLookups
{
    std::mutex mutex;
    std::condition_variable answered;
    int held = 0;
    bool answering = false;

    int count()
    {
        const std::lock_guard lock(mutex);
        return held;
    }
    void answer()
    {
        const std::lock_guard lock(mutex);
        answering = true;
        answered.notify_all();
    }
};

HeldLookups& heldLookups()
{
    static HeldLookups lookups;
    return lookups;
}

} // namespace

/// The system's lookup of names, which libcurl's resolver calls on a thread of its own, but for `UNANSWERED`.
extern "C" int getaddrinfo(const char* node, const char* service, const addrinfo* hints, addrinfo** found)
{
    if (node && node == UNANSWERED) {
        HeldLookups& lookups = heldLookups();
        std::unique_lock lock(lookups.mutex);
        ++lookups.held;
        lookups.answered.wait_for(lock, LOOKUP_PATIENCE, [&lookups] { return lookups.answering; });
        --lookups.held;
        return EAI_AGAIN;
    }
    static const auto system = reinterpret_cast<decltype(&getaddrinfo)>(dlsym(RTLD_NEXT, "getaddrinfo"));
    return system(node, service, hints, found);
}

namespace {

/// An HTTPS server on 127.0.0.1 with a certificate of its own for that address, which nobody trusts unless told to.
/// Every request gets the same reply, "secure" unless told otherwise.
class TlsServer
{
public:
    explicit TlsServer(const std::filesystem::path& folder,
                       QByteArray reply = "HTTP/1.1 200 OK\r\nContent-Length: 6\r\nConnection: close\r\n\r\nsecure")
        : reply_(std::move(reply))
    {
        std::filesystem::create_directories(folder);
        const QString key = QString::fromStdString(folder / "key.pem");
        const QString certificate = QString::fromStdString(folder / "certificate.pem");
        QProcess openssl;
        openssl.start("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                                  "-days", "2", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1",
                                  "-keyout", key, "-out", certificate});
        if (!openssl.waitForFinished() || openssl.exitCode() != 0)
            throw std::runtime_error("openssl cannot make a certificate: " +
                                     openssl.readAllStandardError().toStdString());
        certificate_ = QSslCertificate::fromPath(certificate).at(0);
        certificateFile_ = certificate.toStdString();

        QSslConfiguration own;
        own.setLocalCertificate(certificate_);
        own.setPrivateKey(QSslKey(readAll(key), QSsl::Ec));
        own.setPeerVerifyMode(QSslSocket::VerifyNone);
        // HTTP/2 first, as real servers offer it; it answers in HTTP/1.1 whatever the client picks.
        own.setAllowedNextProtocols({"h2", "http/1.1"});
        server_.setSslConfiguration(own);
        QObject::connect(&server_, &QTcpServer::pendingConnectionAvailable, [this] {
            while (QTcpSocket* connection = server_.nextPendingConnection())
                answer(connection);
        });
        if (!server_.listen(QHostAddress::LocalHost))
            throw std::runtime_error("no free port on the loopback interface");
    }

    std::string url(const std::string& host = "127.0.0.1") const
    {
        return "https://" + host + ":" + std::to_string(server_.serverPort()) + "/";
    }
    /// In PEM.
    const std::string& certificateFile() const { return certificateFile_; }

private:
    static QByteArray readAll(const QString& path)
    {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    void answer(QTcpSocket* connection) const
    {
        QObject::connect(connection, &QTcpSocket::readyRead, connection, [connection, reply = reply_] {
            if (!connection->peek(1 << 16).contains("\r\n\r\n"))
                return;
            connection->write(reply);
            connection->disconnectFromHost();
        });
        QObject::connect(connection, &QTcpSocket::disconnected, connection, &QObject::deleteLater);
    }

    const QByteArray reply_;
    QSslServer server_;
    QSslCertificate certificate_;
    std::string certificateFile_;
};

/// A plain server on 127.0.0.1 that answers every request with the same bytes, and then closes the connection.
class RawServer
{
public:
    explicit RawServer(QByteArray reply) : reply_(std::move(reply))
    {
        QObject::connect(&server_, &QTcpServer::pendingConnectionAvailable, [this] {
            while (QTcpSocket* connection = server_.nextPendingConnection()) {
                QObject::connect(connection, &QTcpSocket::readyRead, connection, [this, connection] {
                    if (!connection->peek(1 << 16).contains("\r\n\r\n"))
                        return;
                    connection->write(reply_);
                    connection->disconnectFromHost();
                });
                QObject::connect(connection, &QTcpSocket::disconnected, connection, &QObject::deleteLater);
            }
        });
        if (!server_.listen(QHostAddress::LocalHost))
            throw std::runtime_error("no free port on the loopback interface");
    }

    std::string url() const { return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + "/"; }

private:
    const QByteArray reply_;
    QTcpServer server_;
};

/// The servers' certificates, in one file of authorities to trust.
std::string trustedBundle(const std::filesystem::path& file, std::initializer_list<const TlsServer*> servers)
{
    std::ofstream bundle(file);
    for (const TlsServer* server : servers)
        bundle << std::ifstream(server->certificateFile()).rdbuf();
    return file;
}

/// A server on 127.0.0.1 that keeps the connection of the last request open and sends on it what the test gives it,
/// when it gives it.
class Trickle
{
public:
    Trickle()
    {
        QObject::connect(&server_, &QTcpServer::pendingConnectionAvailable, [this] {
            while (QTcpSocket* connection = server_.nextPendingConnection()) {
                connection->setParent(&server_);
                connection_ = connection;
            }
        });
        if (!server_.listen(QHostAddress::LocalHost))
            throw std::runtime_error("no free port on the loopback interface");
    }

    std::string url() const { return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + "/"; }
    bool asked() const { return connection_ != nullptr; }
    void send(const QByteArray& bytes) { connection_->write(bytes); }

private:
    QTcpServer server_;
    QTcpSocket* connection_ = nullptr;
};

/// A reply of `body` in chunks of `size` bytes, or in one.
QByteArray chunked(const QByteArray& body, qsizetype size = 0)
{
    QByteArray reply = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    const qsizetype step = size ? size : body.size();
    for (qsizetype at = 0; at < body.size(); at += step) {
        const QByteArray chunk = body.mid(at, step);
        reply += QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
    }
    return reply + "0\r\n\r\n";
}

/// A reply's status line, and a header line that may follow it.
const QByteArray STATUS_LINE = "HTTP/1.1 200 OK\r\n";
const QByteArray FILLER_LINE = "X-Filler: " + QByteArray(100, 'a') + "\r\n";

/// A server on 127.0.0.1 that begins every reply and then sends lines without end, some at each turn of the event
/// loop: a few, or as many as the connection takes. By default they are header lines.
class EndlessReply
{
public:
    explicit EndlessReply(int linesPerTurn, QByteArray beginning = STATUS_LINE, QByteArray line = FILLER_LINE)
        : linesPerTurn_(linesPerTurn), beginning_(std::move(beginning)), line_(std::move(line))
    {
        QObject::connect(&server_, &QTcpServer::pendingConnectionAvailable, [this] {
            while (QTcpSocket* connection = server_.nextPendingConnection())
                answer(connection);
        });
        if (!server_.listen(QHostAddress::LocalHost))
            throw std::runtime_error("no free port on the loopback interface");
    }

    std::string url() const { return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + "/"; }
    std::size_t linesSent() const { return lines_; }
    /// Those that the client has not closed.
    int connections() const { return connections_; }

private:
    void answer(QTcpSocket* connection)
    {
        ++connections_;
        connection->setParent(&server_);
        connection->write(beginning_);
        auto* more = new QTimer(connection);
        QObject::connect(more, &QTimer::timeout, connection, [this, connection] {
            // Only as fast as the client reads, so that this side's own buffer stays small.
            for (int line = 0; line < linesPerTurn_ && connection->bytesToWrite() < (1 << 20); ++line, ++lines_)
                connection->write(line_);
        });
        QObject::connect(connection, &QTcpSocket::disconnected, connection, [this, connection] {
            --connections_;
            connection->deleteLater();
        });
        more->start(0);
    }

    const int linesPerTurn_;
    const QByteArray beginning_;
    const QByteArray line_;
    QTcpServer server_;
    std::size_t lines_ = 0;
    int connections_ = 0;
};

struct CurlHttpClient : Test, test::RuntimeHarness
{
    CurlHttpClient() { startRuntime(); }

    /// While others may be on their way.
    rt::Reply answer(const rt::HttpRequest& request, rt::ProgressHandler onProgress = {})
    {
        std::optional<rt::Reply> reply;
        const auto sent = client->send(
            request, [&reply](const rt::Reply& given) { reply = given; }, std::move(onProgress));
        EXPECT_FALSE(reply);
        waitUntil([&reply] { return reply.has_value(); });
        return *reply;
    }

    rt::Reply exchange(const rt::HttpRequest& request, rt::ProgressHandler onProgress = {})
    {
        const rt::Reply reply = answer(request, std::move(onProgress));
        EXPECT_EQ(client->pendingRequests(), 0);
        return reply;
    }

    void redirect(std::string_view path, const std::string& location)
    {
        server.respond(path, {.status = 302, .headers = {{"Location", location}}});
    }

    test::LoopbackServer server;
    std::optional<desktop::CurlHttpClient> client{std::in_place};
    const rt::ReplyHandler never = [](const rt::Reply&) { ADD_FAILURE() << "a request that had ended was answered"; };
};

TEST_F(CurlHttpClient, SendsTheAddressHeadersAndBodyAsGiven)
{
    server.compute("echo/*", [](const auto& request) { return test::LoopbackServer::Response{request.body}; });
    const std::string body("a\0\xFF", 3);

    const rt::Reply reply = exchange({.url = server.url("echo/a%2Fb?q=%26%3D%2B%25%C3%A9+x&loose=5% é"),
                                      .method = rt::HttpRequest::Method::Post,
                                      .headers = {{"Content-Type", "application/json"}, {"X-Game", "7"}},
                                      .body = body});

    EXPECT_EQ(reply.error, "");
    EXPECT_EQ(reply.body, body);
    const auto request = server.requests().at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/echo/a%2Fb?q=%26%3D%2B%25%C3%A9+x&loose=5%25%20%C3%A9");
    EXPECT_THAT(request.headers, IsSupersetOf({Pair("content-type", "application/json"), Pair("x-game", "7")}));
}

/// The program reaches the client through its plug-in, which the first request to a web address loads; where it is
/// missing, or its file is cut short, each request fails with the reason, and never inside the call.
TEST_F(CurlHttpClient, ThePluginIsLoadedForTheFirstRequestAndMayBeMissingOrDamaged)
{
    server.reply("hello", "plugged in");
    const std::filesystem::path plugin = std::filesystem::path(MIREBLOOM_LIBRARIES) / "libmirebloom-http.so";
    const std::filesystem::path cut = dataHome() / "cut" / plugin.filename();
    std::filesystem::create_directories(cut.parent_path());
    std::filesystem::copy_file(plugin, cut);
    std::filesystem::resize_file(cut, std::filesystem::file_size(plugin) / 2);
    desktop::PluginHttpClient damaged(cut.parent_path());
    desktop::PluginHttpClient plugged(MIREBLOOM_LIBRARIES);
    desktop::PluginHttpClient missing(dataHome());
    std::vector<std::string> heard;
    const rt::ReplyHandler record = [&heard](const rt::Reply& reply) {
        heard.push_back(reply.ok() ? reply.body : reply.error);
    };

    const auto nowhere = missing.send({"hello"}, record);
    const auto broken = damaged.send({server.url("hello")}, record);
    const auto answered = plugged.send({server.url("hello")}, record);
    const auto failed = missing.send({server.url("hello")}, record);
    EXPECT_THAT(heard, IsEmpty());
    waitUntil([&heard] { return heard.size() == 4; });

    EXPECT_THAT(heard, UnorderedElementsAre("not a web address", "plugged in", StartsWith("HTTP cannot start"),
                                            AllOf(StartsWith("HTTP cannot start"),
                                                  EndsWith("is damaged: a segment lies past its end"))));
}

/// While a name is looked up on libcurl's thread, other requests go on; the request ends at its headers' deadline, and
/// neither its end nor the client's waits for the lookup.
TEST_F(CurlHttpClient, ALookupThatIsNeverAnsweredHoldsNothingUp)
{
    ASSERT_EQ(dlsym(RTLD_DEFAULT, "getaddrinfo"), reinterpret_cast<void*>(&getaddrinfo))
        << "lookups would reach the system's name server";
    HeldLookups& lookups = heldLookups();
    const std::string unanswered = "http://" + std::string(UNANSWERED) + "/";
    server.reply("near", "near");

    std::optional<rt::Reply> reply;
    const auto looking = client->send({unanswered}, [&reply](const rt::Reply& given) { reply = given; });
    waitUntil([&] { return lookups.count() == 1; });
    EXPECT_EQ(answer({server.url("near")}).body, "near");
    advance(std::chrono::seconds(rt::budget::HEADER_SECONDS));
    waitUntil([&] { return reply.has_value(); });
    EXPECT_EQ(reply->error, "the reply's headers took more than 30 seconds");
    EXPECT_EQ(lookups.count(), 1);

    const auto again = client->send({unanswered}, never);
    waitUntil([&] { return lookups.count() == 2; });
    client.reset();
    EXPECT_EQ(lookups.count(), 2);

    lookups.answer();
    waitUntil([&] { return lookups.count() == 0; });
}

TEST_F(CurlHttpClient, FollowsARedirectAndReportsProgress)
{
    const std::string large(3'000'000, 'x');
    server.reply("large", large);
    redirect("moved", "/large");
    std::pair<std::size_t, std::size_t> last;

    const auto reply = exchange({server.url("moved")}, [&last](auto received, auto total) {
        last = {received, total};
    });

    EXPECT_TRUE(reply.body == large);
    EXPECT_THAT(last, Pair(large.size(), large.size()));
}

TEST_F(CurlHttpClient, WhatGoesWrongOnTheWayIsAFailure)
{
    server.reply("broken", "sorry", 500);
    server.respond("cut", {.body = std::string(1000, 'x'), .cutShort = true});
    server.respond("huge", {.body = "x", .headers = {{"Content-Length", "9000000000"}}});
    redirect("loop", "/loop");
    redirect("local", "file:///etc/passwd");
    const std::string nobody = test::LoopbackServer().url();

    EXPECT_EQ(exchange({server.url("broken?key=secret")}).error, "HTTP status 500");
    EXPECT_FALSE(exchange({nobody}).ok());
    for (const char* path : {"missing", "cut", "huge", "loop", "local"})
        EXPECT_FALSE(exchange({server.url(path)}).ok()) << path;
}

TEST_F(CurlHttpClient, AReplyPastItsKindsBudgetFailsAndNoneIsInflated)
{
    const std::string large((5 << 20), 'x');
    server.reply("large", large);
    const std::string bomb = test::deflated(std::string(64 << 20, ' '));
    server.respond("bomb", {.body = bomb, .headers = {{"Content-Encoding", "deflate"}}});

    server.reply("larger", std::string(7 << 20, 'x'));

    EXPECT_EQ(exchange({server.url("large")}).error, "the reply holds more than 4 MiB");
    EXPECT_TRUE(exchange({.url = server.url("large"), .largestReply = rt::budget::DOWNLOAD_BYTES}).body == large);
    EXPECT_EQ(exchange({.url = server.url("larger"), .largestReply = rt::budget::DOWNLOAD_BYTES}).error,
              "the reply holds more than 5 MiB");
    // Held in memory, a reply that announces no length is bounded by the room all the same.
    const RawServer chunks(chunked(QByteArray(7 << 20, 'x')));
    EXPECT_EQ(exchange({.url = chunks.url(), .largestReply = rt::budget::DOWNLOAD_BYTES}).error,
              "the reply holds more than 5 MiB");
    EXPECT_TRUE(exchange({server.url("bomb")}).body == bomb);
}

TEST_F(CurlHttpClient, RepliesHeldInMemoryThatDoNotFitTogetherWaitTheirTurn)
{
    // With a length, and without one, so that those take a buffer's worth first and grow to their budget as they come.
    const std::string body(3 << 20, 'x');
    server.reply("part", body);
    const RawServer chunks(chunked(QByteArray::fromStdString(body), 1 << 16));
    std::vector<rt::Reply> replies;
    std::vector<rt::Subscription> sent;
    for (int request = 0; request < 8; ++request)
        sent.push_back(client->send({request % 2 ? server.url("part") : chunks.url()},
                                    [&replies](const rt::Reply& reply) { replies.push_back(reply); }));

    waitUntil([&] { return replies.size() == 8; });

    for (const rt::Reply& reply : replies)
        EXPECT_TRUE(reply.ok() && reply.body == body) << reply.error;
}

TEST_F(CurlHttpClient, ASmallReplyNeverWaitsForTheRoomThatLargerOnesWaitFor)
{
    const auto keep = [](std::optional<rt::Reply>& into) { return [&into](const rt::Reply& reply) { into = reply; }; };
    const auto begin = [this, keep](Trickle& trickle, const QByteArray& beginning, std::optional<rt::Reply>& into) {
        auto sent = client->send({trickle.url()}, keep(into));
        waitUntil([&] { return trickle.asked(); });
        trickle.send(beginning);
        return sent;
    };
    // One that announces 4 MiB of the 5 and trickles, and one more that waits for as much; beside them replies that
    // announce no length and bring a byte, and each of which has taken a buffer's worth.
    const QByteArray large = "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(4 << 20) + "\r\n\r\na";
    std::vector<Trickle> trickles(6);
    std::vector<std::optional<rt::Reply>> replies(trickles.size());
    std::vector<rt::Subscription> sent;
    for (std::size_t at = 0; at < trickles.size(); ++at)
        sent.push_back(begin(
            trickles[at], at < 2 ? large : STATUS_LINE + "Transfer-Encoding: chunked\r\n\r\n1\r\na\r\n", replies[at]));

    server.reply("list", std::string(1000, 'l'));
    const RawServer chunks(chunked("bc"));
    EXPECT_EQ(answer({server.url("list")}).body, std::string(1000, 'l'));
    EXPECT_EQ(answer({chunks.url()}).body, "bc");

    // Once the first large one ends, the one that waited for its room is let in.
    trickles[0].send(QByteArray((4 << 20) - 1, 'a'));
    trickles[1].send(QByteArray((4 << 20) - 1, 'b'));
    waitUntil([&] { return replies[0] && replies[1]; });
    EXPECT_TRUE(replies[1]->body == "a" + std::string((4 << 20) - 1, 'b'));
}

TEST_F(CurlHttpClient, ADownloadGoesToTheDiskAsItArrivesAndIsKeptOnlyByItsOwner)
{
    const std::string large(20 << 20, 'x');
    server.reply("large", large);
    server.respond("cut", {.body = large, .cutShort = true});
    const rt::Folder folder(dataHome() / "downloads");
    const auto download = [&](const std::string& path, std::uint64_t largest = rt::budget::DOWNLOAD_BYTES) {
        auto body = std::make_shared<rt::Download>(folder);
        const rt::Reply reply = exchange({.url = server.url(path), .largestReply = largest, .saveTo = body});
        return std::pair(reply, body);
    };

    const auto [whole, body] = download("large");
    EXPECT_EQ(whole.error, "");
    EXPECT_EQ(whole.body, "");
    EXPECT_EQ(
        body->md5(),
        QCryptographicHash::hash(QByteArray::fromStdString(large), QCryptographicHash::Md5).toHex().toStdString());
    body->file().keepAs("kept/large");
    EXPECT_TRUE(folder.read("kept/large", large.size()) == large);

    // In small chunks, which reach the disk in larger pieces; in many whose framing is over its budget, not at all.
    // Chunks of 48 bytes take 6 of framing each, as much as the budget allows; of 24, twice as much.
    QByteArray alphabets;
    for (int at = 0; at < 1'500'000; ++at)
        alphabets += static_cast<char>('a' + at % 26);
    const std::string md5 = QCryptographicHash::hash(alphabets, QCryptographicHash::Md5).toHex().toStdString();
    const std::string overFramed =
        "the reply's chunks take more than a byte of framing for every 8 bytes that they bring";
    const std::pair<qsizetype, std::string> sizes[] = {{48, ""}, {24, overFramed}, {1, overFramed}};
    for (const auto& [size, error] : sizes) {
        const RawServer chunks(chunked(alphabets, size));
        auto small = std::make_shared<rt::Download>(folder);
        EXPECT_EQ(exchange({.url = chunks.url(), .largestReply = 1'500'000, .saveTo = small}).error, error) << size;
        if (error.empty()) {
            EXPECT_EQ(small->md5(), md5);
        }
    }

    EXPECT_FALSE(download("cut").first.ok());
    EXPECT_EQ(download("large", 1000).first.error, "the reply holds more than 1,000 bytes");
    std::vector<std::filesystem::path> left;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path()))
        left.push_back(std::filesystem::relative(entry.path(), folder.path()));
    EXPECT_THAT(left, UnorderedElementsAre("kept", "kept/large"));
}

TEST_F(CurlHttpClient, AReplyWhoseHeadersDoNotEndInTimeIsAbandoned)
{
    std::optional<rt::Reply> reply;
    const auto send = [&](const std::string& url) {
        reply.reset();
        return client->send({url}, [&reply](const rt::Reply& given) { reply = given; });
    };
    server.respond("slow", {.body = "late", .held = true});
    const rt::Subscription slowly = send(server.url("slow"));
    waitUntil([&] { return !server.requests("slow").empty(); });
    advance(std::chrono::seconds(rt::budget::HEADER_SECONDS) - 1ms);
    server.release();
    waitUntil([&] { return reply.has_value(); });
    EXPECT_EQ(reply->body, "late");

    const EndlessReply endless(1);
    const rt::Subscription endlessly = send(endless.url());
    waitUntil([&] { return endless.linesSent() > 100; });
    advance(std::chrono::seconds(rt::budget::HEADER_SECONDS));
    waitUntil([&] { return reply.has_value(); });
    EXPECT_EQ(reply->error, "the reply's headers took more than 30 seconds");
}

TEST_F(CurlHttpClient, AReplyThatTricklesIsAbandonedButOneAtTheSlowestRateIsNot)
{
    const rt::Folder folder(dataHome() / "downloads");
    const std::string tooSlow = "the reply took more than 30 seconds to bring 2,048 bytes";
    // Each sends a piece at each step of the virtual clock, up to 20 KiB in all: the slowest network's share of one
    // connection, a byte in 20 s, and a byte and then nothing.
    const std::tuple<qsizetype, rt::Milliseconds, std::string> cases[] = {
        {512, 1s, ""}, {1, 20s, tooSlow}, {1, 1h, tooSlow}};
    for (const auto& [piece, step, error] : cases) {
        constexpr qsizetype TOTAL = 20 << 10;
        std::optional<rt::Reply> reply;
        std::int64_t received = 0;
        Trickle trickle;
        // Its file is dropped with the request, as it ends.
        const auto sent = client->send(
            {.url = trickle.url(), .largestReply = TOTAL, .saveTo = std::make_shared<rt::Download>(folder)},
            [&reply](const rt::Reply& given) { reply = given; },
            [&received](std::int64_t bytes, auto) { received = bytes; });
        waitUntil([&] { return trickle.asked(); });
        trickle.send("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(TOTAL) + "\r\n\r\n");
        for (qsizetype at = 0; !reply && at < TOTAL; at += piece) {
            trickle.send(QByteArray(piece, 'x'));
            waitUntil([&] { return reply || received == at + piece; });
            advance(step);
        }
        waitUntil([&] { return reply.has_value(); });
        EXPECT_EQ(reply->error, error) << piece;
        EXPECT_TRUE(std::filesystem::is_empty(folder.path())) << piece;
    }
}

TEST_F(CurlHttpClient, AReplyWhoseHeadersOrFramingPassTheirBudgetIsAbandonedAtOnceAndOthersGoOn)
{
    server.reply("good", "good");
    // Header lines, and the line before a chunk, that never end.
    const std::tuple<QByteArray, QByteArray, std::string> replies[] = {
        {STATUS_LINE, FILLER_LINE, "the reply's headers hold more than 65,536 bytes"},
        {STATUS_LINE + "Transfer-Encoding: chunked\r\n\r\n1;", QByteArray(100, 'e'),
         "the reply's chunks take more than a byte of framing for every 8 bytes that they bring"},
    };
    for (const auto& [beginning, line, error] : replies) {
        const EndlessReply endless(1000, beginning, line);
        std::optional<rt::Reply> endlessReply;
        std::optional<rt::Reply> goodReply;
        const auto endlessly = client->send({endless.url()}, [&](const rt::Reply& given) { endlessReply = given; });
        waitUntil([&] { return endless.linesSent() > 100; });
        const auto well = client->send({server.url("good")}, [&](const rt::Reply& given) { goodReply = given; });

        // Without time passing, so that the deadlines never come.
        waitUntil([&] { return endlessReply && goodReply && endless.connections() == 0; });

        EXPECT_EQ(endlessReply->error, error);
        EXPECT_EQ(goodReply->body, "good");
    }
}

TEST_F(CurlHttpClient, ReadsBodiesInChunksOrEndedByTheConnection)
{
    const std::pair<QByteArray, std::string> cases[] = {
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5;name=x\r\nhello\r\n1\r\n \r\n"
         "6\r\nchunks\r\n0\r\nX-Trailer: t\r\n\r\n",
         "hello chunks"},
        {"HTTP/1.0 200 OK\n\nuntil the end", "until the end"},
        {"HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nokAND MORE", "ok"},
        {"HTTP/1.1 204 No Content\r\nX-Folded: a\r\n b\r\n\r\n", ""},
        // Framed in five bytes each, as many as a buffer's worth of framing takes.
        {chunked(QByteArray(20'000, 'y'), 1), std::string(20'000, 'y')},
    };
    for (const auto& [sent, body] : cases) {
        const RawServer raw(sent);
        const rt::Reply reply = exchange({raw.url()});
        EXPECT_EQ(reply.error, "") << sent.toStdString();
        EXPECT_EQ(reply.body, body) << sent.toStdString();
    }

    // Each with its own line; those whose line is empty are libcurl's to find, and fail with its line.
    const std::pair<QByteArray, std::string> failures[] = {
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhel", ""},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", ""},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nabc\r\n", ""},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nffffffffffffffffff\r\n", ""},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n1\r\na\r\n0\r\n" + QByteArray(70'000, 'x') + "\r\n\r\n",
         ""},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n1;" + QByteArray(300'000, 'e') + "\r\na\r\n0\r\n\r\n",
         "the reply's chunks take more than a byte of framing for every 8 bytes that they bring"},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip\r\n\r\n", "the reply's transfer coding \"gzip\" is not supported"},
        // Interim heads count with the head that follows them.
        {QByteArray("HTTP/1.1 100 Continue\r\n" + FILLER_LINE + "\r\n").repeated(600) + STATUS_LINE +
             "Content-Length: 2\r\n\r\nok",
         "the reply's headers hold more than 65,536 bytes"},
        {"HTTP/1.1 200 OK\r\nContent-Length: 2, 3\r\n\r\nabc", "the reply's length is malformed"},
        {"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nshort", ""},
        {"HTTP/1.1 200 OK\r\nContent-", "the connection closed before the reply's headers ended"},
        {"HTTP/1.1 200 OK\r\nNo colon\r\n\r\n", ""},
        {"ICY 200 OK\r\n\r\n", ""},
        {"HTTP/1.1 1:0 OK\r\nContent-Length: 2\r\n\r\nok", ""},
        {"HTTP/1.1 2x0 OK\r\nContent-Length: 2\r\n\r\nok", ""},
    };
    for (const auto& [sent, error] : failures) {
        const rt::Reply reply = exchange({RawServer(sent).url()});
        EXPECT_THAT(reply.error, error.empty() ? Matcher<std::string>(Not(IsEmpty())) : Eq(error))
            << sent.left(80).toStdString();
        EXPECT_EQ(reply.body, "") << sent.left(80).toStdString();
    }
}

TEST_F(CurlHttpClient, OpensAFewConnectionsToOneServerAtOnceAndTheOthersWait)
{
    server.respond("slow", {.body = "late", .held = true});
    test::LoopbackServer other;
    other.reply("quick", "quick");
    std::vector<rt::Reply> replies;
    std::vector<rt::Subscription> sent;
    for (int request = 0; request < 8; ++request)
        sent.push_back(
            client->send({server.url("slow")}, [&replies](const rt::Reply& reply) { replies.push_back(reply); }));

    // Another server is answered meanwhile, and in that time no more connect to the first.
    waitUntil([&] { return server.requests("slow").size() == rt::budget::SERVER_CONNECTIONS; });
    EXPECT_EQ(answer({other.url("quick")}).body, "quick");
    EXPECT_EQ(answer({other.url("quick")}).body, "quick");
    EXPECT_EQ(server.requests("slow").size(), rt::budget::SERVER_CONNECTIONS);

    // Those that wait have no clock running, and the server is not asked again until one of the first is answered.
    advance(std::chrono::seconds(rt::budget::HEADER_SECONDS) - 1ms);
    server.release();
    waitUntil([&] { return replies.size() == rt::budget::SERVER_CONNECTIONS && server.requests("slow").size() == 8; });
    advance(1ms);
    server.release();
    waitUntil([&] { return replies.size() == 8; });
    for (const rt::Reply& reply : replies)
        EXPECT_EQ(reply.body, "late");
}

TEST_F(CurlHttpClient, ServersThatNeverAnswerLeaveTurnsForOthersAndThoseThatWaitHaveNoClock)
{
    // Three servers that never answer, asked as often as there may be connections in all.
    std::vector<test::LoopbackServer> silent(3);
    std::vector<rt::Subscription> sent;
    int failed = 0;
    for (std::uint64_t request = 0; request < rt::budget::CONNECTIONS; ++request) {
        test::LoopbackServer& to = silent[request % silent.size()];
        to.respond("held", {.held = true});
        to.reply("quick", "quick");
        sent.push_back(client->send({to.url("held")}, [&failed](const rt::Reply& reply) { failed += !reply.ok(); }));
    }
    waitUntil([&] { return std::ranges::all_of(silent, [](const auto& one) { return one.requests().size() >= 5; }); });

    // Other servers are answered at once; another request to a silent one, which has fewer than its own share, waits
    // for a turn, and goes once their requests fail.
    server.reply("other", "other");
    test::LoopbackServer another;
    another.reply("other", "another");
    EXPECT_EQ(answer({server.url("other")}).body, "other");
    EXPECT_EQ(answer({another.url("other")}).body, "another");
    std::optional<rt::Reply> later;
    const auto asking = client->send({silent[1].url("quick")}, [&later](const rt::Reply& reply) { later = reply; });
    advance(std::chrono::seconds(rt::budget::HEADER_SECONDS));
    waitUntil([&] { return later.has_value(); });
    EXPECT_EQ(later->body, "quick");
    EXPECT_EQ(failed, rt::budget::CONNECTIONS);
}

TEST_F(CurlHttpClient, SpeaksHttpsOnlyWithTheServerThatItsCertificateNames)
{
    const TlsServer stranger(dataHome() / "stranger");
    EXPECT_THAT(exchange({stranger.url()}).error, HasSubstr("certificate"));

    const TlsServer secure(dataHome() / "secure");
    server.reply("plain", "plain");
    const TlsServer downgrading(dataHome() / "downgrading",
                                QByteArray::fromStdString("HTTP/1.1 302 Found\r\nLocation: " + server.url("plain") +
                                                          "\r\nContent-Length: 0\r\n\r\n"));
    client.emplace(trustedBundle(dataHome() / "trusted.pem", {&secure, &downgrading}));
    const rt::Reply reply = exchange({secure.url()});
    EXPECT_EQ(reply.error, "");
    EXPECT_EQ(reply.body, "secure");
    EXPECT_THAT(exchange({secure.url("localhost")}).error, HasSubstr("host name"));

    EXPECT_EQ(exchange({downgrading.url()}).error, "the reply redirects from HTTPS to HTTP");
    EXPECT_THAT(server.requests("plain"), IsEmpty());
}

TEST_F(CurlHttpClient, AnUnsoundRequestFailsWithoutBeingSent)
{
    for (const char* url : {"", "/stats", "http://", "file:///etc/passwd", "data:,text"})
        EXPECT_FALSE(exchange({url}).ok()) << url;
    EXPECT_FALSE(exchange({.url = server.url(), .headers = {{"X-Game", "7\r\nX-Admin: yes"}}}).ok());
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(CurlHttpClient, ACancelledRequestIsNeverAnswered)
{
    server.respond("slow", {.body = "late", .held = true});
    server.reply("quick", "body");
    client->send({"no address"}, never).cancel();
    rt::Subscription slow = client->send({server.url("slow")}, never);
    waitUntil([&] { return !server.requests("slow").empty(); });
    EXPECT_EQ(client->pendingRequests(), 1);
    slow.cancel();
    server.release();

    rt::Subscription quick;
    quick = client->send({server.url("quick")}, never, [&quick](auto, auto) { quick.cancel(); });
    waitUntil([&] { return client->pendingRequests() == 0; });

    EXPECT_EQ(exchange({server.url("quick")}).body, "body");
}

TEST_F(CurlHttpClient, AHandlerMayFailOrDestroyTheClient)
{
    server.respond("slow", {.held = true});
    const auto slow = client->send({server.url("slow")}, never);
    const auto last = client->send({server.url()}, [this](const rt::Reply&) {
        client.reset();
        throw std::runtime_error("the handler's fault");
    });

    waitUntil([&] { return !client; });

    EXPECT_THAT(errors, ElementsAre(HasSubstr("the handler's fault")));
}

} // namespace
