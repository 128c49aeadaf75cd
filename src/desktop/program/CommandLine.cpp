/*
 * Turns the program's arguments into a `CommandLine`, from left to right, so that the last of a
 * repeated option wins.
 */
#include "desktop/program/CommandLine.h"

#include <stdexcept>

namespace desktop {

const char* const CommandLine::USAGE = R"(Usage: mirebloom [--build NAME|FILE] [--device NAME|FILE]

  --build NAME|FILE    the application descriptor to run: player (the default), desktop, multi, ... or a file
  --device NAME|FILE   a simulated device, whose extensions and SDKs answer the program
  --help               show this text
  --version            show the version
)";

// The span has to start after the program's name, which would be refused as an unknown option.
CommandLine CommandLine::parse(std::span<char* const> arguments)
{
    CommandLine line;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string argument = *next++;
        const std::size_t equals = argument.find('=');
        const std::string option = argument.substr(0, equals);
        // Takes what follows the first "=", or else the next argument, which it uses up by moving
        // `next`. "--build=" is refused and does not reach for the next argument.
        const auto value = [&] {
            std::string given;
            if (equals != argument.npos)
                given = argument.substr(equals + 1);
            else if (next != arguments.end())
                given = *next++;
            if (given.empty())
                throw std::runtime_error(option + " needs a name or a file");
            return given;
        };

        if (option == "--build")
            line.build = value();
        else if (option == "--device")
            line.device = value();
        else if (argument == "--help" || argument == "-h")
            line.help = true;
        else if (argument == "--version")
            line.version = true;
        else
            throw std::runtime_error("unknown option " + argument + " (try --help)");
    }
    return line;
}

} // namespace desktop
