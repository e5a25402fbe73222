package com.zorv.tuk;

import com.zorv.desktop.Settings;
import com.zorv.desktop.TextCipher;
import com.zorv.engine.EngineActivity;
import java.security.GeneralSecurityException;

/** What the library asks about this build and its storage. */
public final class SysUtil {
    private static final int VERSION_CODE = 117;

    private SysUtil() {}

    public static int getVersionCode() {
        return VERSION_CODE;
    }

    public static int getPlatId() {
        return Settings.platformId();
    }

    public static int getChannelId() {
        return Settings.channelId();
    }

    public static String getSDFileTree(String name) {
        return EngineActivity.storage().cacheFile(name);
    }

    public static String getDESPlusStr(String text) throws GeneralSecurityException {
        return TextCipher.encipher(text, Settings.cipherKey());
    }
}
