#pragma once

#include <string>
#include <string_view>

namespace engine {

// Background music and effects from the assets. Silent without an audio device.
class Audio {
public:
    void playMusic(std::string_view path, bool loop = true);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    // The music that is playing, or would be with a device; empty for none.
    const std::string& currentMusic() const;
    void playEffect(std::string_view path);
    void stopAllEffects();
    void end();
};

Audio& audio();

}  // namespace engine
