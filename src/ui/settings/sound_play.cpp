/*
 * Plays the background tune and the short effects through the audio engine, as two flags on the
 * screen manager allow. The tune also has mainBackIsPlay, which helps to keep a repeated call from
 * starting it again. Stopping clears the matching flag, while releasing unloads sounds and leaves
 * both flags as they are.
 */
#include "ui/settings/sound_play.h"

#include "engine/audio.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr std::string_view Tune = "sound/jianghukuai.mp3";
constexpr std::string_view SecondTune = "sound/dizi2.mp3";

// These values index Effects, so a new sound goes at the same position in both.
enum Effect { Training, Purchase, SecondPurchase, MergeSuccess, MergeFailure, Mission, Fight };
constexpr std::array Effects{"sound/liangong.wav",  "sound/maidongxi.wav", "sound/maidongxi2.wav", "sound/mergeok.mp3",
                             "sound/mergefail.mp3", "sound/renwu.wav",     "sound/zhandou.wav"};

void play(Effect effect) {
    if (screens().openSoundEffect) engine::audio().playEffect(Effects[effect]);
}

}  // namespace

void SoundPlay::MainBackSoundPlay() {
    // The audio engine is new after a restart, and then plays nothing whatever the flag says.
    if (!screens().openSoundBack || (mainBackIsPlay && engine::audio().currentMusic() == Tune)) return;
    engine::audio().playMusic(Tune);
    mainBackIsPlay = true;
}

void SoundPlay::MainBackSoundStop() {
    engine::audio().stopMusic();
    mainBackIsPlay = false;
    // With the setting cleared, MainBackSoundPlay() does nothing until it is set again.
    screens().openSoundBack = false;
}

void SoundPlay::MainBackSoundRelease() {
    engine::audio().stopMusic();
    engine::audio().unloadMusic(Tune);
    mainBackIsPlay = false;
}

void SoundPlay::SetBackSound(bool on) {
    // Set first, because MainBackSoundPlay() returns at once while the flag is off.
    screens().openSoundBack = on;
    on ? MainBackSoundPlay() : MainBackSoundStop();
}

// clang-format off
void SoundPlay::LianGongEffectPlay() { play(Training); }
void SoundPlay::BUYITEMEffectPlay(int index) { play(index == 0 ? Purchase : SecondPurchase); }
// Any index but 0 plays the failure sound.
void SoundPlay::MergeEffectPlay(int index) { play(index == 0 ? MergeSuccess : MergeFailure); }
void SoundPlay::TaskEffectPlay() { play(Mission); }
void SoundPlay::FightEffectPlay() { play(Fight); }
// clang-format on

void SoundPlay::EffectSoundStop() {
    // Unlike SetEffectound(false), this also cuts off the effects that are sounding now.
    engine::audio().stopAllEffects();
    screens().openSoundEffect = false;
}

void SoundPlay::SetEffectound(bool on) {
    screens().openSoundEffect = on;
}

void SoundPlay::LoadMainBackSound() {
    engine::audio().preloadMusic(SecondTune);
    engine::audio().preloadMusic(Tune);
    engine::audio().setMusicVolume(1);
}

void SoundPlay::LoadEffectSound() {
    // EffectSoundRelease() walks the same table, so an effect added there is both loaded and
    // unloaded.
    for (const char* effect : Effects) engine::audio().preloadEffect(effect);
}

void SoundPlay::EffectSoundRelease() {
    for (const char* effect : Effects) engine::audio().unloadEffect(effect);
}

void SoundPlay::ReleaseAllSound() {
    MainBackSoundRelease();
    EffectSoundRelease();
}

}  // namespace bxxl
