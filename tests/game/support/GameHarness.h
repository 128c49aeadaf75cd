#pragma once

#include "runtime/storage/LocalStore.h"
#include "support/AppHarness.h"

namespace test {

/// The packed game in the whole application, as the player's build runs it.
class GameHarness : public AppHarness
{
public:
    GameHarness() { useBuild("player"); }

    /// Starts the application and runs it to the end of the handshake. `saved` goes into the game's store, over what
    /// earlier runs left there. `variables` are the host's configuration variables.
    void loadGame(const rt::Value::Object& saved = {}, const std::string& variables = {});
    /// The same, and on to the main menu.
    void startGame(const rt::Value::Object& saved = {}, const std::string& variables = {});
    /// Goes from the main menu through the chooser into a level that is unlocked.
    void openLevel(int level);
    /// Starts the game with the levels before this one completed, and opens it.
    void startAtLevel(int level, rt::Value::Object saved = {}, const std::string& variables = {});

    rt::LocalStore& store() const;
    std::filesystem::path storeFile() const;

    /// The direct calls that the host has heard since this was last asked, each as "method(first,second)".
    Lines takeHostCalls();
    /// The playings of one sound so far, oldest first.
    std::vector<PlayedSound> played(std::string_view name) const;
};

} // namespace test
