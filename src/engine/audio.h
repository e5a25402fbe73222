#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace sdl {
class Mixer;
}

// Background music and effects from the assets. Silent without an audio device.
class Audio {
public:
    Audio();
    ~Audio();

    // Forgets everything. The device is only tried if `audible`, and not before the first sound.
    void reset(bool audible);

    void playMusic(std::string_view path, bool loop = true);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    // The music that is playing, or would be with a device; empty for none.
    const std::string& currentMusic() const;
    bool isMusicPaused() const;
    void preloadMusic(std::string_view path);
    // Stops the tune if it is playing and frees its data.
    void unloadMusic(std::string_view path);
    void setMusicVolume(float volume);  // 0 to 1

    void playEffect(std::string_view path);
    // The latest effect that was played, or would have been with a device.
    const std::string& lastEffect() const;
    void preloadEffect(std::string_view path);
    void unloadEffect(std::string_view path);
    void stopAllEffects();

    // Stops every sound and gives the device back.
    void end();
    // Every path that was asked for and is not in the assets.
    const std::vector<std::string>& missing() const;

private:
    // The mixer to play this file on, or null.
    sdl::Mixer* mixerFor(std::string_view path);

    std::unique_ptr<sdl::Mixer> mixer_;
    bool mayOpenDevice_ = false;
    bool musicPaused_ = false;
    float musicVolume_ = 1;
    std::string music_;
    std::string lastEffect_;
    std::vector<std::string> missing_;
};

Audio& audio();

}  // namespace engine
