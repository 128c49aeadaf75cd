#pragma once

#include "host/container/MethodTable.h"

namespace host {

/// The direct calls that go, one to one, to the manager of rewarded videos.
void addRewardMethods(MethodTable& table);

} // namespace host
