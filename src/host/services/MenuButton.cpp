#include "host/services/MenuButton.h"

#include "protocol/Messages.h"
#include "runtime/display/Stage.h"
#include "runtime/modules/Loader.h"

namespace host {

namespace {

/// Pictures are baked at twice their design size.
constexpr double PICTURE_SCALE = 0.5;

} // namespace

MenuButton::MenuButton(const std::string& picture, rt::Action onTap) : node_(std::make_shared<rt::Container>())
{
    node_->setName(picture);
    node_->setPointerChildren(false);
    node_->setHandCursor(true);
    taps_ = node_->addEventListener(rt::PointerEvent::CLICK, std::move(onTap));

    const auto loader = node_->add<rt::Loader>();
    loader->setScale(PICTURE_SCALE);
    loader->loadPicture("buttons/" + picture + ".png");
}

void MenuButton::followGameState(std::string_view gameState) const
{
    if (gameState == protocol::GAMESTATE_MAIN_MENU)
        rt::stage().addChild(node_.get());
    else
        node_->removeFromParent();
}

} // namespace host
