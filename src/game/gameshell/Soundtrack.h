#pragma once

namespace game {

/// Which music plays, and how loud. A track that is already playing is never started over.
class Soundtrack
{
public:
    void playMenuMusic();
    void playLevelMusic();
    /// Turns the level's music down until the next level or the main menu.
    void lowerForLevelEnd();

    /// The music runs on in silence.
    void pause();
    void resume();

private:
    enum class Track { None, Menu, Level };

    void play(Track track);

    Track playing_ = Track::None;
};

} // namespace game
