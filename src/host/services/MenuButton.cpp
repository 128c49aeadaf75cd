/*
 * Builds a tappable container around one picture and puts it on the stage or takes it off with the
 * game state; the node is kept while it is off the stage, so its tap listener stays attached.
 */
#include "host/services/MenuButton.h"

#include "host/ui/HostScene.h"
#include "protocol/Messages.h"
#include "runtime/modules/Loader.h"

namespace host {

MenuButton::MenuButton(const std::string& picture, double drop, rt::Action onTap)
    : node_(std::make_shared<rt::Container>())
{
    node_->setName(picture);
    node_->setPointerChildren(false);
    node_->setHandCursor(true);
    taps_ = node_->addEventListener(rt::PointerEvent::CLICK, std::move(onTap));

    const auto loader = node_->add<rt::Loader>();
    loader->setY(drop);
    loader->loadPicture("buttons/" + picture + ".png");
}

void MenuButton::followGameState(std::string_view gameState) const
{
    if (gameState == protocol::GAMESTATE_MAIN_MENU)
        addBeneathScenes(node_.get());
    else
        node_->removeFromParent();
}

} // namespace host
