#pragma once

#include <map>
#include <string>

#include "engine/sdl/handle.h"

struct _Mix_Music;
struct Mix_Chunk;

namespace engine::sdl {

// The audio device. It knows a sound's format by its contents, not by its name; one it cannot read is logged once.
class Mixer {
public:
    // Null, with one log line, when there is no device.
    static std::unique_ptr<Mixer> open();

    // Throws Error.
    Mixer();
    ~Mixer();

    _Mix_Music* loadMusic(const std::string& path);
    void unloadMusic(const std::string& path);
    void playMusic(const std::string& path, bool loop);
    void stopMusic();
    void setMusicPaused(bool paused);
    void setMusicVolume(float volume);

    Mix_Chunk* loadEffect(const std::string& path);
    void unloadEffect(const std::string& path);
    void playEffect(const std::string& path);
    void stopEffects();

private:
    Subsystem audio_;
    std::map<std::string, Handle<_Mix_Music>> music_;
    std::map<std::string, Handle<Mix_Chunk>> effects_;
};

}  // namespace engine::sdl
