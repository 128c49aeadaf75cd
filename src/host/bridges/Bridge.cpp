#include "host/bridges/Bridge.h"

#include <stdexcept>

namespace host {

rt::Extension& Bridge::require() const
{
    if (rt::Extension* extension = open())
        return *extension;
    throw std::runtime_error("this device has no extension " + std::string(id));
}

rt::Value Bridge::call(std::string_view function, const rt::Value::List& arguments) const
{
    return require().call(function, arguments);
}

std::optional<rt::Value> Bridge::tryCall(std::string_view function, const rt::Value::List& arguments) const
{
    rt::Extension* extension = open();
    if (!extension)
        return std::nullopt;
    try {
        return extension->call(function, arguments);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace host
