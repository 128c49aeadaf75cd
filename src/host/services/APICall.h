#pragma once

#include "runtime/data/Value.h"
#include "runtime/net/Http.h"

namespace host {

/// A request to one of the maker's services, whose reply is JSON and ends in at most one of two callbacks.
struct APICall
{
    using Handler = rt::Callback<void(const rt::Value& reply)>;

    enum class Dialect {
        /// A reply is an object, and a field `error` marks a failure whatever it holds.
        GameData,
        /// A reply may be of any kind but null, and an `error` that is null marks nothing.
        Coins
    };

    /// Calls the callback that the reply is for. One that the service would never give is for neither.
    void operator()(const rt::Reply& reply) const;

    Handler onSuccess;
    /// Gets a reply that has a field `error`, or an object whose `error` says why there was no reply.
    Handler onError;
    Dialect dialect = Dialect::GameData;
};

} // namespace host
