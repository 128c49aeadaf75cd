#pragma once

#include <string_view>

namespace rt {

/// Port: where the program's lines go.
class Console
{
public:
    enum class Level { Trace, Info, Error };

    virtual ~Console() = default;
    virtual void write(Level level, std::string_view line) = 0;
};

/// A line for developers, shown only on request.
void trace(std::string_view line);
/// A line on standard output.
void print(std::string_view line);
/// A line on standard error.
void reportError(std::string_view line);

} // namespace rt
