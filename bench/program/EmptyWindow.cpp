// What the program's start and memory are held against: an empty Qt window, with the sound device open.

#include <QApplication>
#include <QWidget>

#include <SDL.h>
#include <SDL_mixer.h>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_F32SYS, 2, 1024) != 0)
        qFatal("No sound: %s", SDL_GetError());

    QWidget window;
    window.resize(1024, 600);
    window.show();
    return QApplication::exec();
}
