/*
 * Plays music and effects through SDL_mixer. Each sound is loaded on first use and cached by path
 * until it is unloaded or the mixer is destroyed, so loading ahead is optional. open() turns a
 * failed start into a log line and a null mixer.
 */
#include "engine/sdl/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/assets.h"
#include "engine/log.h"

namespace engine::sdl {
namespace {

constexpr int SampleRate = 44100;
constexpr int Stereo = 2;
constexpr int BufferSamples = 1024;
constexpr int AnyChannel = -1;
constexpr int Endlessly = -1;
constexpr std::string_view NoDevice = "Playing without sound";

Subsystem startAudio() {
    // Without a sound card only a sound server can help, and asking ALSA would fill the log with its complaints.
    std::error_code error;
    if (!std::filesystem::exists("/dev/snd", error)) SDL_SetHint(SDL_HINT_AUDIODRIVER, "pulseaudio");
    return {SDL_INIT_AUDIO, NoDevice};
}

template <class T>
T* load(std::map<std::string, Handle<T>>& cache, const std::string& path, T* (*read)(SDL_RWops*, int),
        void (*release)(T*)) {
    // The null entry stays after a failure, so a bad file is tried and logged once, until it is
    // unloaded.
    const auto [entry, isNew] = cache.try_emplace(path, nullptr, release);
    if (isNew) {
        const auto file = findAsset(path);
        if (SDL_RWops* source = file ? SDL_RWFromFile(file->c_str(), "rb") : nullptr) {
            // SDL_TRUE makes the reader close the source, even when it fails.
            entry->second.reset(read(source, SDL_TRUE));
        }
        if (!entry->second) log("The sound \"%s\" is damaged.", path);
    }
    return entry->second.get();
}

}  // namespace

std::unique_ptr<Mixer> Mixer::open() {
    try {
        return std::make_unique<Mixer>();
    } catch (const Error& error) {
        logLine(error.what());
        return nullptr;
    }
}

// audio_ is started first, so if opening the device throws, its destructor stops the subsystem
// again.
Mixer::Mixer() : audio_(startAudio()) {
    if (Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, Stereo, BufferSamples) != 0) throw Error::because(NoDevice);
}

Mixer::~Mixer() {
    // Sounds must be freed while SDL_mixer is open, and the maps' own destruction would come too
    // late.
    music_.clear();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
}

Mix_Music* Mixer::loadMusic(const std::string& path) {
    return load(music_, path, Mix_LoadMUS_RW, Mix_FreeMusic);
}

void Mixer::unloadMusic(const std::string& path) {
    music_.erase(path);
}

void Mixer::playMusic(const std::string& path, bool loop) {
    if (Mix_Music* music = loadMusic(path)) Mix_PlayMusic(music, loop ? Endlessly : 1);
}

void Mixer::stopMusic() {
    Mix_HaltMusic();
}

void Mixer::setMusicPaused(bool paused) {
    if (paused) {
        Mix_PauseMusic();
    } else {
        Mix_ResumeMusic();
    }
}

void Mixer::setMusicVolume(float volume) {
    // SDL_mixer's scale ends at 128, so 0.5 becomes 64.
    Mix_VolumeMusic(static_cast<int>(volume * MIX_MAX_VOLUME));
}

Mix_Chunk* Mixer::loadEffect(const std::string& path) {
    return load(effects_, path, Mix_LoadWAV_RW, Mix_FreeChunk);
}

void Mixer::unloadEffect(const std::string& path) {
    effects_.erase(path);
}

void Mixer::playEffect(const std::string& path) {
    // The last argument counts repeats, so 0 plays the effect once, whereas music takes 1 for
    // that. With no channel free, the effect is not heard.
    if (Mix_Chunk* effect = loadEffect(path)) Mix_PlayChannel(AnyChannel, effect, 0);
}

void Mixer::stopEffects() {
    Mix_HaltChannel(AnyChannel);
}

}  // namespace engine::sdl
