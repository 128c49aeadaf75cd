/*
 * Ties a picker button to one game: a tap loads the game and then puts the picker away.
 */
#pragma once

#include "host/app/MultiAppController.h"
#include "host/ui/ICommand.h"

namespace host {

/// What a game's button in the picker does.
class StartGameCommand final : public ICommand
{
public:
    StartGameCommand(std::string gameURL, MultiAppController& controller)
        : controller_(controller), gameURL_(std::move(gameURL))
    {
    }

    std::string getLabel() const override { return "StartGameCommand: " + gameURL_; }

    void execute() override
    {
        // The game is loaded while the picker is still up, and the picker is hidden only once this
        // call returns.
        controller_.loadGame(gameURL_);
        controller_.hidePicker();
    }

private:
    // Not owned, so the controller must outlive the button that holds this command.
    MultiAppController& controller_;
    std::string gameURL_;
};

} // namespace host
