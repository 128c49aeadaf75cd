#pragma once

#include "runtime/data/Value.h"
#include "runtime/net/Http.h"

namespace host {

/// A request to one of the maker's services, whose reply is a JSON object and ends in at most one of two callbacks.
struct APICall
{
    using Handler = rt::Callback<void(const rt::Value& reply)>;

    /// Calls the callback that the reply is for. One that is no JSON object is for neither.
    void operator()(const rt::Reply& reply) const;

    Handler onSuccess;
    /// Gets a reply that has a field `error`, or an object whose `error` says why there was no reply.
    Handler onError;
};

} // namespace host
