package com.zorv.engine;

/** The game's surface and frames. Every method belongs to the one thread that runs the game. */
public final class EngineRenderer {
    /**
     * Starts the game on a surface of this size; once it runs, reloads its textures instead.
     *
     * @throws IllegalStateException when the game cannot start, with one line for the player
     */
    public native void nativeInit(int width, int height);

    /** Runs one frame, this long after the last. Returns false once the game has ended. */
    public native boolean nativeRender(float seconds);

    /** The seconds that the game wants between frames. */
    public native float nativeFrameInterval();

    public native void nativeOnPause();

    public native void nativeOnResume();
}
