/*
 * Walks the visible node tree once and records which names are shown and where a click would get
 * through to a button. The constructor does all of the walking, and reach then only looks up a
 * stored point. These points describe the stage at that moment, so a caller needs a new Sight
 * after anything has changed.
 */
#include "Sight.h"

#include <algorithm>
#include <array>
#include <ranges>

namespace test {
namespace {

/// Beyond this a player has long stopped telling them apart.
constexpr std::size_t MOST_CHILDREN = 100;

/// The middle, and for a node whose middle is covered a point near its corner.
std::array<rt::Point, 2> aimsAt(const rt::Node& node)
{
    const rt::Rect box = node.stageTransform().map(node.localBounds());
    // The second point lies 2 percent in from the lower right corner: for a box of 200 by 100, 4
    // from the right and 2 from the bottom.
    return {box.center(), {box.right() - box.width / 50, box.bottom() - box.height / 50}};
}

} // namespace

Sight::Sight(const Showcase& app) : app_(app)
{
    look(rt::stage(), {});
}

std::optional<rt::Point> Sight::reach(std::string_view name) const
{
    // Several buttons can share a name, and then the point may belong to any of them.
    const auto found = buttons.find(name);
    return found == buttons.end() ? std::nullopt : std::optional(found->second);
}

void Sight::look(const rt::Node& node, const std::string& nameAround)
{
    // Leaves out everything below a hidden node too, whatever the children's own flags say.
    if (!node.visible())
        return;
    // An unnamed node goes by the name of its nearest named ancestor, so a button's nameless inner
    // part is found under the button's name.
    const std::string& name = node.name().empty() ? nameAround : node.name();
    // Covered nodes are listed here as well; only buttons depends on what a click can reach.
    names.insert(name);
    if (node.handCursor() || node.hasEventListener(rt::PointerEvent::CLICK)) {
        const auto aims = aimsAt(node);
        if (const auto* aim = std::ranges::find_if(aims, [&](rt::Point at) { return reaches(node, at); });
            aim != aims.end())
            buttons.emplace(name, *aim);
    }
    if (const auto* container = dynamic_cast<const rt::Container*>(&node))
        for (const auto& child : container->children() | std::views::take(MOST_CHILDREN))
            look(*child, name);
}

bool Sight::reaches(const rt::Node& node, rt::Point point) const
{
    // A page's area is in window coordinates, so the stage point has to be mapped first.
    const auto covers = [&](const ScriptedWeb::Page* page) {
        return page->visible && page->area.contains(rt::stage().toWindow().map(point));
    };
    if (std::ranges::any_of(app_.web.pages, covers))
        return false;
    const rt::Node* target = &rt::stage().input().targetAt(point);
    // A click on a descendant counts for the node too. If an unrelated node lies on top, the climb
    // ends at the root's missing parent and the answer is no.
    while (target && target != &node)
        target = target->parent();
    return target != nullptr;
}

} // namespace test
