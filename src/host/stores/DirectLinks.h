#pragma once

#include "host/core/AppContext.h"

namespace host {

/// What is added to a store link so that the store can tell which app has led to the install.
std::string referrerQuery();

/// Starts reading the context's rows of the packaged "directLinks.xml". Any failure is logged and leaves it with none.
void loadDirectLinks(AppContext& context, bool useReferrerInDirectLinks);

} // namespace host
