package com.nd.complatform.lib;

import com.zorv.desktop.DesktopSdk;

/** The 91 platform's own class. */
public final class NDCommplatformLib {
    private NDCommplatformLib() {}

    public static boolean isLogined() {
        return DesktopSdk.isLoggedIn();
    }
}
