#pragma once

#include "Showcase.h"

#include <set>

namespace test {

/// What a player has before them at one moment. It holds no node, since the next move may unload the node's module.
class Sight
{
public:
    explicit Sight(const Showcase& app);

    /// Where a click reaches the node of that name; nothing when it is hidden or covered.
    std::optional<rt::Point> reach(std::string_view name) const;

    /// Of all shown nodes.
    std::set<std::string> names;
    /// Whatever shows the hand or takes clicks, and is not covered, by the nearest name.
    std::multimap<std::string, rt::Point, std::less<>> buttons;

private:
    void look(const rt::Node& node, const std::string& nameAround);
    bool reaches(const rt::Node& node, rt::Point point) const;

    const Showcase& app_;
};

} // namespace test
