#include "host/services/APICall.h"

#include "runtime/data/Json.h"

namespace host {

void APICall::operator()(const rt::Reply& reply) const
{
    if (!reply.ok()) {
        onError(rt::Value::Object{{"error", reply.error}});
        return;
    }
    const rt::Value response = rt::tryParseJson(reply.body).value_or(rt::Value());
    if (const auto* fields = response.as<rt::Value::Object>()) {
        const bool failed = dialect == Dialect::Coins ? !response["error"].isNull() : fields->contains("error");
        (failed ? onError : onSuccess)(response);
    } else if (dialect == Dialect::Coins && !response.isNull()) {
        onSuccess(response);
    }
}

} // namespace host
