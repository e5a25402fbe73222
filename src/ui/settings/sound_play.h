#pragma once

namespace bxxl {

// The game's tune and sounds, each played only if the player's settings allow it. Sounds load when first played.
struct SoundPlay {
    // The background tune is playing.
    static inline bool mainBackIsPlay = false;

    static void MainBackSoundPlay();
    static void MainBackSoundStop();
    static void MainBackSoundRelease();
    static void SetBackSound(bool on);

    static void LianGongEffectPlay();
    static void BUYITEMEffectPlay(int index = 0);
    static void MergeEffectPlay(int index);  // 0 success, 1 failure
    static void TaskEffectPlay();
    static void FightEffectPlay();
    static void EffectSoundStop();
    static void SetEffectound(bool on);

    static void LoadMainBackSound();
    static void LoadEffectSound();
    static void EffectSoundRelease();
    static void ReleaseAllSound();
};

}  // namespace bxxl
