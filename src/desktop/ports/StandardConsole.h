#pragma once

#include "runtime/base/Console.h"

namespace desktop {

/// Standard output and standard error. Traces are written only when MIREBLOOM_TRACE is set.
class StandardConsole final : public rt::Console
{
public:
    StandardConsole();

    void write(Level level, std::string_view line) override;

private:
    bool tracing_;
};

} // namespace desktop
