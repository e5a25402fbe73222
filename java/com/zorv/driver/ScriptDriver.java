package com.zorv.driver;

/**
 * Plays the running game from a script, answering each command with a line of JSON on stdout. Its methods are in the
 * library bxxl_driver, and belong to the thread that runs the game.
 */
public final class ScriptDriver {
    private ScriptDriver() {}

    /**
     * Opens the script, a file or "-" for stdin. Says so and returns false when it cannot be read. With holdTime, game
     * time passes only in the commands that ask for it, and no frame is to run between commands.
     */
    public static native boolean start(String script, boolean holdTime);

    /**
     * Called between frames, or often while time is held: plays the next command, if one has arrived. The command runs
     * the frames it needs. Returns false once the script is over.
     */
    public static native boolean step();

    /** 1 if a command failed, otherwise 0. */
    public static native int exitStatus();
}
