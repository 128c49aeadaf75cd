/*
 * Writes errors to standard error and other lines to standard output, flushing the latter line by
 * line.
 */
#include "desktop/ports/StandardConsole.h"

#include <cstdlib>
#include <iostream>

namespace desktop {

// Set to nothing, the variable still counts.
StandardConsole::StandardConsole() : tracing_(std::getenv("MIREBLOOM_TRACE") != nullptr) {}

void StandardConsole::write(Level level, std::string_view line)
{
    if (level == Level::Error)
        std::cerr << "mirebloom: " << line << '\n';
    else if (level == Level::Info || tracing_)
        std::cout << line << std::endl;
}

} // namespace desktop
