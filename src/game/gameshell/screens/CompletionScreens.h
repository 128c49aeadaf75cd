#pragma once

#include "runtime/base/Singleton.h"
#include "runtime/display/Clip.h"

namespace game {

/// The host's leaderboard for this game's scores.
inline constexpr const char* LEADERBOARD_ID = "HighScores";

/// Shows the running score, and offers to submit it once for each time that it is shown.
class CompletionScreen : public rt::Clip
{
public:
    /// Takes the present score, and shows the buttons that the host allows.
    void restart();

protected:
    CompletionScreen(const rt::Blueprint& blueprint, std::string_view submitButtonName);

private:
    void submit();

    rt::Node& submitButton_;
    int score_ = 0;
    rt::Subscription presses_;
};

/// Follows every level but the last. It refreshes itself at each completion.
class LevelCompleteScreen : public CompletionScreen, public rt::Singleton<LevelCompleteScreen>
{
public:
    explicit LevelCompleteScreen(const rt::Blueprint& blueprint);

private:
    rt::Subscription completions_;
};

/// Follows the last level.
class GameCompleteScreen : public CompletionScreen, public rt::Singleton<GameCompleteScreen>
{
public:
    explicit GameCompleteScreen(const rt::Blueprint& blueprint);
};

} // namespace game
