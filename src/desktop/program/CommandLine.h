#pragma once

#include <optional>
#include <span>
#include <string>

namespace desktop {

struct CommandLine
{
    static const char* const USAGE;

    /// Throws `std::runtime_error`, saying what is wrong.
    static CommandLine parse(std::span<char* const> arguments);

    std::string build = "player";
    std::optional<std::string> device;
    bool help = false;
    bool version = false;
};

} // namespace desktop
