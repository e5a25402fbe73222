package com.nd.complatform.mng;

import com.zorv.desktop.DesktopSdk;
import com.zorv.desktop.TextCipher;
import java.security.GeneralSecurityException;

/** The manager of the 91 platform and of the other payment providers. Cards and passwords are never logged. */
public final class ND91Mgr {
    private ND91Mgr() {}

    public static String Encode(String text, String key) throws GeneralSecurityException {
        return TextCipher.encipher(text, key);
    }

    public static void enterBBS() {
        DesktopSdk.note("open the forum");
    }

    public static void enterUserFeedback(String serverId, int mode, String roleId) {
        DesktopSdk.note("open the feedback page");
    }

    public static void OpenTapjoy(String userId, String account) {
        DesktopSdk.note("open the offer wall");
    }

    public static int payxiaomi(int cardKind, String cardNumber, String cardPassword, String payer, int amount) {
        return DesktopSdk.pay("Xiaomi");
    }

    public static int payzifubao(int amount, String payer) {
        return DesktopSdk.pay("Alipay");
    }

    public static int ktpay(String a, String b, String c, String d, String e, String f) {
        return DesktopSdk.pay("KT");
    }

    public static int sktpay(String a, String b, String c, String d, String e) {
        return DesktopSdk.pay("SKT");
    }

    public static int inGooglerequestPurchase(String a, String b, String c, String d, String e, String f) {
        return DesktopSdk.pay("Google");
    }

    // Answers to the library, from any thread.

    public static native void onLoginbaidu(String a, String b, String c);

    public static native void onLoginMiLe(String a, String b, String c);

    public static native void onLoginLeiDou(String a, String b, String c, String d, String e);

    public static native void setPayChargeId(String orderId, String code);

    public static native void delPayChargeId(String orderId);

    public static native void onSkyShare(String a, String b, String c, String d);

    public static native void updataHead(int roleId, String path, int type);

    public static native void updataMyHead();

    public static native void onEnter(int code);

    public static native void onExit();
}
