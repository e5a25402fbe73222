package com.zorv.complatform.mng;

import com.zorv.desktop.DesktopSdk;

/** The platform manager: login, user centre and payment of the channel that the game was published through. */
public final class PlatMgr {
    private PlatMgr() {}

    public static void initPlatSDK() {
        DesktopSdk.note("start");
    }

    public static void initQplusSDK() {
        DesktopSdk.note("start Qplus");
    }

    public static void destory() {
        DesktopSdk.exit();
    }

    public static void accountLogin() {
        DesktopSdk.logIn();
    }

    public static void loginKuGou(int mode) {
        DesktopSdk.logIn();
    }

    public static void sendLogin(int mode) {
        DesktopSdk.logIn();
    }

    public static void submitExtendData(int roleId, String nickname, int level, int serverId, String serverName) {
        DesktopSdk.note("role " + roleId + " of level " + level + " entered the game");
    }

    public static void EnterZhongXin() {
        DesktopSdk.note("open the user centre");
    }

    public static void EnterZhongXinUUC() {
        DesktopSdk.note("open the UC user centre");
    }

    public static void EnterZhuXiaoUUC() {
        DesktopSdk.logOut();
    }

    public static void toolBarShow() {
        DesktopSdk.note("show the tool bar");
    }

    public static void enter() {
        DesktopSdk.note("open the community page");
    }

    public static int pay(String text1, String text2, float amount1, float amount2, int count, String description) {
        return DesktopSdk.pay("the channel");
    }

    public static int paysikai(
        String text1, String text2, float amount1, float amount2, int count, String description) {
        return DesktopSdk.pay("Sky");
    }

    public static int payLeiDou(
        String text1, String text2, float amount1, float amount2, int count, String description, int roleId) {
        return DesktopSdk.pay("LeDou");
    }

    // Answers to the library, from any thread.

    public static native void onLogin(String a, String b, String c);

    public static native void outLogin();

    public static native void onPay(int a, int b, int c);

    public static native void exitCallBack();

    public static native String loadCallBack();
}
