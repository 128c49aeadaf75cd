#pragma once

#include "host/core/AppContext.h"

namespace host {

/// Starts reading the context's rows of the packaged "directLinks.xml". Any failure is logged and leaves it with none.
void loadDirectLinks(AppContext& context, bool useReferrerInDirectLinks);

} // namespace host
