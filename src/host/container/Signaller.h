#pragma once

#include "runtime/events/Callback.h"

#include <string>
#include <vector>

namespace host {

/// Passes the name of each of the game's commands on, once the container has handled it.
class Signaller
{
public:
    using Listener = rt::Callback<void(const std::string& name)>;

    void bind(Listener callback) { callbacks_.push_back(std::move(callback)); }

    void dispatch(const std::string& name) const
    {
        for (const Listener& callback : std::vector(callbacks_))
            callback(name);
    }

private:
    std::vector<Listener> callbacks_;
};

} // namespace host
