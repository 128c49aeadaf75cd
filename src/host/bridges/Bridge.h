#pragma once

#include "runtime/device/NativeBridge.h"

#include <optional>
#include <string_view>

namespace host {

/// The name of one native extension, and the ways of calling it. An adapter keeps one as a constant.
struct Bridge
{
    /// Null when the device has no such extension.
    rt::Extension* open() const { return rt::nativeBridge().open(id, contextType); }
    bool present() const { return open() != nullptr; }

    /// Throws `std::runtime_error` when the extension is missing.
    rt::Extension& require() const;
    /// Throws `std::runtime_error` when the extension is missing or the call fails.
    rt::Value call(std::string_view function, const rt::Value::List& arguments = {}) const;
    /// Gives nothing in place of throwing.
    std::optional<rt::Value> tryCall(std::string_view function, const rt::Value::List& arguments = {}) const;
    /// Asks a question. Only the answer true counts: a missing extension and a failure mean no.
    bool confirms(std::string_view function) const { return tryCall(function).value_or(false).isTrue(); }

    std::string_view id;
    std::string_view contextType = {};
};

} // namespace host
