#pragma once

#include "runtime/base/Budgets.h"
#include "runtime/events/Callback.h"
#include "runtime/events/Subscription.h"
#include "runtime/net/Download.h"

#include <cstdint>
#include <string>

namespace rt {

/// Names and values, in order.
using Fields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest
{
    enum class Method { Get, Post };

    std::string url;
    Method method = Method::Get;
    /// A line break in a name or value fails the request.
    Fields headers;
    std::string body;
    /// A longer reply fails, with the budget's line. One that is held in memory is never longer than
    /// `budget::HELD_REPLIES_BYTES`.
    std::uint64_t largestReply = budget::REPLY_BYTES;
    /// Where the body goes when it is not to be held in memory. The reply's own `body` is then empty, and the download
    /// holds the file and its digest.
    std::shared_ptr<Download> saveTo;
};

/// The end of a request or of a file's reading.
struct Reply
{
    std::string body;
    /// Empty on success. A status of 400 or more is a failure too.
    std::string error;

    bool ok() const { return error.empty(); }
};

using ReplyHandler = Callback<void(const Reply&)>;
/// `total` is negative while it is not known.
using ProgressHandler = Callback<void(std::int64_t received, std::int64_t total)>;

/// Port: HTTP and HTTPS.
class HttpClient
{
public:
    virtual ~HttpClient() = default;

    /// Calls `onReply` once, never inside this call, unless the subscription ends first. A reply fails when its
    /// headers take longer than `budget::HEADER_SECONDS` or hold more than `budget::HEADER_BYTES`, or when its body
    /// brings no byte for `budget::SILENCE_SECONDS`; a body that keeps coming may take as long as it takes. Replies
    /// held in memory share `budget::HELD_REPLIES_BYTES`, and one that does not fit waits for room; requests past
    /// `budget::SERVER_CONNECTIONS` to one server, or `budget::CONNECTIONS` in all, wait for a connection.
    /// What is no web address, such as a path joined to an empty server setting, fails without touching the network.
    virtual Subscription send(const HttpRequest& request, ReplyHandler onReply, ProgressHandler onProgress = {}) = 0;
};

HttpClient& http();

} // namespace rt
