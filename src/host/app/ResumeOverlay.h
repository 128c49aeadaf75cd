#pragma once

#include "runtime/display/Container.h"

namespace host {

/// The veil that says "Tap to resume", over the design screen.
class ResumeOverlay : public rt::Container
{
public:
    explicit ResumeOverlay(rt::Action onTap);
};

} // namespace host
