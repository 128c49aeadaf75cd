#pragma once

#include "host/core/AppContext.h"

namespace host {

/// Makes the context of the store that setting `ctx` names. Any other name, and none, gives the desktop's.
std::unique_ptr<AppContext> makeStoreContext(const std::optional<std::string>& name);

} // namespace host
