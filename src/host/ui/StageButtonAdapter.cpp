/*
 * Binds a command to existing art unless the art is unsuitable, in which case the adapter stays
 * empty and dispose() leaves that art where it is.
 */
#include "host/ui/StageButtonAdapter.h"

#include "runtime/display/InputEvents.h"

namespace host {

StageButtonAdapter::StageButtonAdapter(const std::shared_ptr<rt::Node>& button, std::shared_ptr<ICommand> command)
{
    if (!dynamic_cast<rt::Container*>(button.get()) || button->hasEventListener(rt::PointerEvent::CLICK))
        return;
    button_ = button;
    // The listener holds the command and not the adapter, so it can go on working after the
    // adapter is gone.
    clicks_ = button->addEventListener(rt::PointerEvent::CLICK, [command = std::move(command)](rt::Event& click) {
        command->execute();
        click.preventDefault();
        click.stopImmediatePropagation();
    });
}

StageButtonAdapter::StageButtonAdapter(const std::shared_ptr<rt::Node>& button, std::string label, rt::Action action)
    : StageButtonAdapter(button, std::make_shared<InlineCommand>(std::move(label), std::move(action)))
{
}

void StageButtonAdapter::dispose()
{
    clicks_.cancel();
    // Emptying button_ makes a second call harmless.
    if (const auto button = std::exchange(button_, nullptr))
        button->removeFromParent();
}

} // namespace host
