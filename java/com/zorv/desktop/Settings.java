package com.zorv.desktop;

/** The settings that the Java side needs. The library reads them from the environment when the game starts. */
public final class Settings {
    private Settings() {}

    public static native int platformId();

    public static native int channelId();

    public static native String cipherKey();
}
