/*
 * Drives the packed game as a player would, through its local store and its own buttons. Starting
 * fills the store first, then lets two seconds pass for the menu, and a level is opened by paging
 * through the chooser. What the game did is read back from the recorded host calls and sounds.
 */
#include "game/support/GameHarness.h"

#include "game/utils/Levels.h"

namespace test {
namespace {

constexpr char STORE_NAME[] = "MirebloomVZLfree";

} // namespace

void GameHarness::loadGame(const rt::Value::Object& saved, const std::string& variables)
{
    start(variables.empty() ? Table{} : Table{{"var", variables}});
    // In time: the game reads nothing while its preloader waits.
    for (const auto& [key, value] : saved)
        store().set(key, value);
}

void GameHarness::startGame(const rt::Value::Object& saved, const std::string& variables)
{
    loadGame(saved, variables);
    advance(2s);
}

void GameHarness::openLevel(int level)
{
    const std::string button = "levelButton" + std::to_string(level);
    click("playGameBtn");
    // The bound ends the search when no page shows the button, so a locked or wrong level cannot
    // loop for ever.
    for (int turns = 0; turns < game::LOCATION_COUNT && !isShown(button); ++turns)
        click("nextBTN");
    click(button);
}

void GameHarness::startAtLevel(int level, rt::Value::Object saved, const std::string& variables)
{
    // Values that the caller put into saved win, as try_emplace leaves an existing key alone. For
    // level 5 the defaults are levelunlocked 5 and lastLevel 4.
    saved.try_emplace("levelunlocked", level);
    saved.try_emplace("lastLevel", level - 1);
    startGame(saved, variables);
    openLevel(level);
}

rt::LocalStore& GameHarness::store() const
{
    return rt::localStores().open(STORE_NAME);
}

std::filesystem::path GameHarness::storeFile() const
{
    return dataHome() / build.id / "stores" / (STORE_NAME + std::string(".json"));
}

AppHarness::Lines GameHarness::takeHostCalls()
{
    Lines lines;
    for (const auto& [method, arguments] : take(directCalls)) {
        std::string line = method + "(";
        for (std::size_t index = 0; index < arguments.size(); ++index)
            line += (index > 0 ? "," : "") + arguments[index].toString();
        lines.push_back(line + ")");
    }
    return lines;
}

std::vector<PlayedSound> GameHarness::played(std::string_view name) const
{
    std::vector<PlayedSound> playings;
    for (const auto& sound : sounds) {
        if (sound->name == name)
            playings.push_back(*sound);
    }
    return playings;
}

} // namespace test
