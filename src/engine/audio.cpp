#include "engine/audio.h"

#include "engine/assets.h"
#include "engine/instance.h"
#include "engine/log.h"
#include "engine/sdl/mixer.h"

namespace engine {

Audio::Audio() = default;
Audio::~Audio() = default;

void Audio::reset(bool audible) {
    end();
    mayOpenDevice_ = audible;
    musicVolume_ = 1;
    lastEffect_.clear();
    missing_.clear();
}

sdl::Mixer* Audio::mixerFor(std::string_view path) {
    if (!assetExists(path)) {
        if (std::ranges::find(missing_, path) == missing_.end()) {
            missing_.emplace_back(path);
            log("The sound \"%s\" is missing.", path);
        }
        return nullptr;
    }
    if (std::exchange(mayOpenDevice_, false)) {
        mixer_ = sdl::Mixer::open();
        setMusicVolume(musicVolume_);
    }
    return mixer_.get();
}

void Audio::playMusic(std::string_view path, bool loop) {
    std::string music(path);
    stopMusic();
    music_ = std::move(music);
    if (auto* mixer = mixerFor(music_)) mixer->playMusic(music_, loop);
}

void Audio::stopMusic() {
    music_.clear();
    musicPaused_ = false;
    if (mixer_) mixer_->stopMusic();
}

void Audio::pauseMusic() {
    musicPaused_ = true;
    if (mixer_) mixer_->setMusicPaused(true);
}

void Audio::resumeMusic() {
    musicPaused_ = false;
    if (mixer_) mixer_->setMusicPaused(false);
}

const std::string& Audio::currentMusic() const {
    return music_;
}

bool Audio::isMusicPaused() const {
    return musicPaused_;
}

void Audio::preloadMusic(std::string_view path) {
    if (auto* mixer = mixerFor(path)) mixer->loadMusic(std::string(path));
}

void Audio::unloadMusic(std::string_view path) {
    if (music_ == path) stopMusic();
    if (mixer_) mixer_->unloadMusic(std::string(path));
}

void Audio::setMusicVolume(float volume) {
    musicVolume_ = volume > 0 ? std::min(volume, 1.f) : 0;
    if (mixer_) mixer_->setMusicVolume(musicVolume_);
}

void Audio::playEffect(std::string_view path) {
    lastEffect_ = path;
    if (auto* mixer = mixerFor(lastEffect_)) mixer->playEffect(lastEffect_);
}

const std::string& Audio::lastEffect() const {
    return lastEffect_;
}

void Audio::preloadEffect(std::string_view path) {
    if (auto* mixer = mixerFor(path)) mixer->loadEffect(std::string(path));
}

void Audio::unloadEffect(std::string_view path) {
    if (mixer_) mixer_->unloadEffect(std::string(path));
}

void Audio::stopAllEffects() {
    if (mixer_) mixer_->stopEffects();
}

void Audio::end() {
    stopMusic();
    // A later sound may open a device that worked again.
    if (mixer_) mayOpenDevice_ = true;
    mixer_.reset();
}

const std::vector<std::string>& Audio::missing() const {
    return missing_;
}

Audio& audio() {
    return instance<Audio>();
}

}  // namespace engine
