#pragma once

#include "runtime/display/Symbol.h"

namespace rt {

/// Makes the node that a scene describes, with whatever `overrides` say about a child of its name.
std::shared_ptr<Node> buildChild(const ChildPlan& plan, const std::shared_ptr<SymbolLibrary>& library,
                                 const std::vector<Override>& overrides);

} // namespace rt
