#pragma once

#include "host/ui/OwnedNode.h"
#include "runtime/display/Container.h"

namespace host {

/// A picture to tap that a service lays over the game's main menu.
class MenuButton
{
public:
    /// Of every picture, and where the first one can hang without covering the switches in the game's own corner.
    static constexpr double PICTURE_HEIGHT = 100;
    static constexpr double FIRST_PICTURE_Y = 76;

    /// `picture` names a file of the package's folder "buttons", without its ending, and becomes the node's name.
    /// It hangs `drop` below the button's origin.
    MenuButton(const std::string& picture, double drop, rt::Action onTap);

    rt::Container& node() const { return *node_; }

    /// In the main menu it goes on top of the stage, though beneath a scene of the host that is up; in any other state
    /// it leaves.
    void followGameState(std::string_view gameState) const;

private:
    OwnedNode<rt::Container> node_;
    rt::Subscription taps_;
};

} // namespace host
