#include "host/services/APICall.h"

#include "runtime/base/Console.h"
#include "runtime/data/Json.h"

namespace host {

void APICall::operator()(const rt::Reply& reply) const
{
    if (!reply.ok()) {
        // A refused reply says why, the budget that it passed among others, whether or not its caller listens.
        if (!onError)
            rt::trace("[APICall] Error " + reply.error);
        onError(rt::Value::Object{{"error", reply.error}});
        return;
    }
    rt::Value response;
    try {
        response = rt::parseJson(reply.body);
    } catch (const std::runtime_error& error) {
        rt::trace(std::string("[APICall] Error the reply is refused: ") + error.what());
        return;
    }
    if (const auto* fields = response.as<rt::Value::Object>()) {
        const bool failed = dialect == Dialect::Coins ? !response["error"].isNull() : fields->contains("error");
        (failed ? onError : onSuccess)(response);
    } else if (dialect == Dialect::Coins && !response.isNull()) {
        onSuccess(response);
    }
}

} // namespace host
