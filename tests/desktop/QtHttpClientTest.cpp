/*
 * Runs the HTTP client end to end against servers on the loopback interface, one plain and one
 * speaking TLS. Most tests prepare server answers, pass a request to exchange(), which waits for
 * the reply, and then check that reply or what the server recorded. The cancellation and
 * destruction tests call the client directly, because there the point is that a handler stays
 * silent. Trust in a certificate is changed through a setting shared by the whole process, so it
 * is scoped to an object.
 */
#include "desktop/ports/QtHttpClient.h"
#include "support/Hostile.h"
#include "support/LoopbackServer.h"
#include "support/RuntimeHarness.h"

#include <gmock/gmock.h>

#include <QFile>
#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>

namespace {

using namespace testing;

/// An HTTPS server on 127.0.0.1 with a certificate of its own for that address, which nobody trusts unless told to.
/// Every request gets "secure".
class TlsServer
{
public:
    // Needs the openssl command on the path. The certificate must exist before the configuration
    // that carries it, and the configuration must be set before listening starts.
    explicit TlsServer(const std::filesystem::path& folder)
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

        QSslConfiguration own;
        own.setLocalCertificate(certificate_);
        own.setPrivateKey(QSslKey(readAll(key), QSsl::Ec));
        // The server asks clients for no certificate; the client's own check of the server is
        // unaffected.
        own.setPeerVerifyMode(QSslSocket::VerifyNone);
        server_.setSslConfiguration(own);
        // One signal may stand for several queued connections, so the loop drains the queue until
        // it gets null.
        QObject::connect(&server_, &QTcpServer::pendingConnectionAvailable, [this] {
            while (QTcpSocket* connection = server_.nextPendingConnection())
                answer(connection);
        });
        // Without a port argument the system picks a free one, which is why url() asks the server
        // for it.
        if (!server_.listen(QHostAddress::LocalHost))
            throw std::runtime_error("no free port on the loopback interface");
    }

    std::string url(const std::string& host = "127.0.0.1") const
    {
        return "https://" + host + ":" + std::to_string(server_.serverPort()) + "/";
    }
    const QSslCertificate& certificate() const { return certificate_; }

private:
    static QByteArray readAll(const QString& path)
    {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    static void answer(QTcpSocket* connection)
    {
        // Peeking leaves the bytes buffered, so a request head that arrives in pieces is looked at
        // from its start each time until the blank line is there. Disconnecting still flushes the
        // written answer first.
        QObject::connect(connection, &QTcpSocket::readyRead, connection, [connection] {
            if (!connection->peek(1 << 16).contains("\r\n\r\n"))
                return;
            connection->write("HTTP/1.1 200 OK\r\nContent-Length: 6\r\nConnection: close\r\n\r\nsecure");
            connection->disconnectFromHost();
        });
        QObject::connect(connection, &QTcpSocket::disconnected, connection, &QObject::deleteLater);
    }

    QSslServer server_;
    QSslCertificate certificate_;
};

/// While it lives, every new request trusts one more certificate, as if the system did.
class Trusting
{
public:
    // The default configuration belongs to the process. The old one is kept for the destructor to
    // put back, so nested objects must end in reverse order.
    explicit Trusting(const QSslCertificate& certificate) : usual_(QSslConfiguration::defaultConfiguration())
    {
        QSslConfiguration trusting = usual_;
        trusting.addCaCertificate(certificate);
        QSslConfiguration::setDefaultConfiguration(trusting);
    }
    Trusting(const Trusting&) = delete;
    Trusting& operator=(const Trusting&) = delete;
    ~Trusting() { QSslConfiguration::setDefaultConfiguration(usual_); }

private:
    QSslConfiguration usual_;
};

struct QtHttpClient : Test, test::RuntimeHarness
{
    QtHttpClient() { startRuntime(); }

    // The handler writes to a local variable, so this must not return before the answer. It also
    // checks that send() never answers before returning, even for a request that fails at once,
    // and that an answered request no longer counts as pending.
    rt::Reply exchange(const rt::HttpRequest& request, rt::ProgressHandler onProgress = {})
    {
        std::optional<rt::Reply> reply;
        const auto sent = client->send(
            request, [&reply](const rt::Reply& given) { reply = given; }, std::move(onProgress));
        EXPECT_FALSE(reply);
        waitUntil([&reply] { return reply.has_value(); });
        EXPECT_EQ(client->pendingRequests(), 0);
        return *reply;
    }

    void redirect(std::string_view path, const std::string& location)
    {
        server.respond(path, {.status = 302, .headers = {{"Location", location}}});
    }

    test::LoopbackServer server;
    // Optional so that a test can destroy the client early. Declared after the server, it is
    // destroyed before it.
    std::optional<desktop::QtHttpClient> client{std::in_place};
    const rt::ReplyHandler never = [](const rt::Reply&) { ADD_FAILURE() << "a request that had ended was answered"; };
};

TEST_F(QtHttpClient, SendsTheAddressHeadersAndBodyAsGiven)
{
    server.compute("echo/*", [](const auto& request) { return test::LoopbackServer::Response{request.body}; });
    // The explicit length keeps all three bytes; without it the string would end at the zero,
    // after "a".
    const std::string body("a\0\xFF", 3);

    const rt::Reply reply = exchange({.url = server.url("echo/a%2Fb?q=%26%3D%2B%25%C3%A9+x&loose=5% é"),
                                      .method = rt::HttpRequest::Method::Post,
                                      .headers = {{"Content-Type", "application/json"}, {"X-Game", "7"}},
                                      .body = body});

    EXPECT_EQ(reply.error, "");
    EXPECT_EQ(reply.body, body);
    const auto request = server.requests().at(0);
    EXPECT_EQ(request.method, "POST");
    // Existing escapes such as %2F and the plus stay as written. Only what is not valid in an
    // address is escaped: the lone percent becomes %25, the space %20 and é %C3%A9.
    EXPECT_EQ(request.target, "/echo/a%2Fb?q=%26%3D%2B%25%C3%A9+x&loose=5%25%20%C3%A9");
    EXPECT_THAT(request.headers, IsSupersetOf({Pair("content-type", "application/json"), Pair("x-game", "7")}));
}

TEST_F(QtHttpClient, FollowsARedirectAndReportsProgress)
{
    const std::string large(3'000'000, 'x');
    server.reply("large", large);
    redirect("moved", "/large");
    std::pair<std::size_t, std::size_t> last;

    const auto reply = exchange({server.url("moved")}, [&last](auto received, auto total) {
        last = {received, total};
    });

    // Compared inside EXPECT_TRUE so that a failure does not print megabytes.
    EXPECT_TRUE(reply.body == large);
    EXPECT_THAT(last, Pair(large.size(), large.size()));
}

TEST_F(QtHttpClient, WhatGoesWrongOnTheWayIsAFailure)
{
    server.reply("broken", "sorry", 500);
    server.respond("cut", {.body = std::string(1000, 'x'), .cutShort = true});
    // The announced 9000000000 bytes do not fit in 32 bits, while the body has one.
    server.respond("huge", {.body = "x", .headers = {{"Content-Length", "9000000000"}}});
    redirect("loop", "/loop");
    redirect("local", "file:///etc/passwd");
    const std::string nobody = test::LoopbackServer().url();

    // The whole message is compared, so the query with its key must not show up in it.
    EXPECT_EQ(exchange({server.url("broken?key=secret")}).error, "HTTP status 500");
    EXPECT_FALSE(exchange({nobody}).ok());
    for (const char* path : {"missing", "cut", "huge", "loop", "local"})
        EXPECT_FALSE(exchange({server.url(path)}).ok()) << path;
}

TEST_F(QtHttpClient, AReplyPastItsKindsBudgetFailsAndNoneIsInflated)
{
    // 5 MiB is 5242880 bytes, above the default limit of 4194304, so the same body passes only
    // with the larger limit below.
    const std::string large((5 << 20), 'x');
    server.reply("large", large);
    const std::string bomb = test::deflated(std::string(64 << 20, ' '));
    server.respond("bomb", {.body = bomb, .headers = {{"Content-Encoding", "deflate"}}});

    EXPECT_EQ(exchange({server.url("large")}).error, "the reply holds more than 4 MiB");
    EXPECT_TRUE(exchange({.url = server.url("large"), .largestReply = rt::budget::DOWNLOAD_BYTES}).body == large);
    // The body must equal the compressed bytes, not the 64 MiB of spaces they unpack to.
    EXPECT_TRUE(exchange({server.url("bomb")}).body == bomb);
}

TEST_F(QtHttpClient, SpeaksHttpsOnlyWithTheServerThatItsCertificateNames)
{
    const TlsServer stranger(dataHome() / "stranger");
    EXPECT_THAT(exchange({stranger.url()}).error, HasSubstr("untrusted"));

    const TlsServer secure(dataHome() / "secure");
    const Trusting trusting(secure.certificate());
    const rt::Reply reply = exchange({secure.url()});
    EXPECT_EQ(reply.error, "");
    EXPECT_EQ(reply.body, "secure");
    EXPECT_THAT(exchange({secure.url("localhost")}).error, HasSubstr("host name"));
}

TEST_F(QtHttpClient, AnUnsoundRequestFailsWithoutBeingSent)
{
    for (const char* url : {"", "/stats", "http://", "file:///etc/passwd", "data:,text"})
        EXPECT_FALSE(exchange({url}).ok()) << url;
    // Written out as is, the line break would turn one header value into a second header, X-Admin.
    EXPECT_FALSE(exchange({.url = server.url(), .headers = {{"X-Game", "7\r\nX-Admin: yes"}}}).ok());
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(QtHttpClient, ACancelledRequestIsNeverAnswered)
{
    server.respond("slow", {.body = "late", .held = true});
    server.reply("quick", "body");
    client->send({"no address"}, never).cancel();
    rt::Subscription slow = client->send({server.url("slow")}, never);
    // Waiting until the server has the request makes the cancellation hit one that is under way;
    // releasing the answer afterwards gives a late reply its chance to arrive.
    waitUntil([&] { return !server.requests("slow").empty(); });
    EXPECT_EQ(client->pendingRequests(), 1);
    slow.cancel();
    server.release();

    // Declared first so that the progress handler can cancel the very request that is calling it.
    rt::Subscription quick;
    quick = client->send({server.url("quick")}, never, [&quick](auto, auto) { quick.cancel(); });
    waitUntil([&] { return client->pendingRequests() == 0; });

    EXPECT_EQ(exchange({server.url("quick")}).body, "body");
}

TEST_F(QtHttpClient, AHandlerMayFailOrDestroyTheClient)
{
    server.respond("slow", {.held = true});
    const auto slow = client->send({server.url("slow")}, never);
    // The handler destroys the client that is calling it and then throws. Exactly one error may be
    // reported, and the slow request still pending must end without an answer.
    const auto last = client->send({server.url()}, [this](const rt::Reply&) {
        client.reset();
        throw std::runtime_error("the handler's fault");
    });

    waitUntil([&] { return !client; });

    EXPECT_THAT(errors, ElementsAre(HasSubstr("the handler's fault")));
}

} // namespace
