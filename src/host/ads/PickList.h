#pragma once

#include <optional>
#include <string>
#include <vector>

namespace host {

/// Network names, drawn in proportion to their weights.
class PickList
{
public:
    static constexpr double MAX_WEIGHT = 100;

    /// The name gets one chance for each step of its weight that is begun, up to `MAX_WEIGHT`.
    void add(std::string name, double weight);
    /// Nothing from a list without chances.
    std::optional<std::string> draw() const;

private:
    /// A name's chances are counted rather than listed, so that a long reply costs no more than its own size.
    struct Run
    {
        std::string name;
        /// The chances of this name and of all before it.
        std::size_t end;
    };

    std::vector<Run> runs_;
};

} // namespace host
