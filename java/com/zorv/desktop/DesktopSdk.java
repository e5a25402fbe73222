package com.zorv.desktop;

import com.zorv.complatform.mng.PlatMgr;
import com.zorv.engine.EngineActivity;
import java.util.concurrent.Executor;
import java.util.concurrent.Executors;

/**
 * Stands in for the channel and payment SDKs, which exist only on phones. It logs what is asked and, as they do,
 * answers from a thread of its own. No money moves.
 */
public final class DesktopSdk {
    private static final int ACCEPTED = 0;

    private static final Executor ANSWERS = Executors.newSingleThreadExecutor(DesktopSdk::daemon);

    private static volatile boolean loggedIn;

    private DesktopSdk() {}

    public static void note(String action) {
        System.err.println("SDK: " + action);
    }

    public static boolean isLoggedIn() {
        return loggedIn;
    }

    /** Logs in as this installation's own account. */
    public static void logIn() {
        note("log in");
        loggedIn = true;
        String account = EngineActivity.getmachineId();
        ANSWERS.execute(() -> PlatMgr.onLogin(account, "desktop", account));
    }

    public static void logOut() {
        note("log out");
        loggedIn = false;
        ANSWERS.execute(PlatMgr::outLogin);
    }

    /** Reports that the payment page has closed. */
    public static int pay(String provider) {
        note("pay through " + provider + " (no money moves)");
        ANSWERS.execute(() -> PlatMgr.onPay(0, 0, 0));
        return ACCEPTED;
    }

    public static void exit() {
        note("exit");
        ANSWERS.execute(PlatMgr::exitCallBack);
    }

    private static Thread daemon(Runnable work) {
        Thread thread = new Thread(work, "sdk");
        thread.setDaemon(true);
        return thread;
    }
}
