package com.zorv.engine;

import com.zorv.desktop.Options;
import com.zorv.desktop.Storage;

/** The application that hosts the game: what the library asks about its surroundings, and the way to stop it. */
public final class EngineActivity {
    private static Options options;
    private static Storage storage;

    private EngineActivity() {}

    /** Takes the command line and loads the game's library. */
    public static void create(String... arguments) {
        options = Options.parse(arguments);
        storage = new Storage(options.data());
        loadLibrary("bxxl");
    }

    public static void loadLibrary(String name) {
        System.load(Options.installed(System.mapLibraryName(name)).toString());
    }

    public static Options options() {
        return options;
    }

    public static Storage storage() {
        return storage;
    }

    public static String getDataFolder() {
        return options.data().toString();
    }

    public static String getAssetsFolder() {
        return options.assets().toString();
    }

    /** The gateway named on the command line, or null. */
    public static String getGateway() {
        return options.gateway();
    }

    public static boolean isHeadless() {
        return options.headless();
    }

    public static String getmachineId() {
        return storage.machineId();
    }

    /** Ends the sound and the frames; what the game holds stays until the process ends. Called between frames. */
    public static native void gameExit();
}
