package com.zorv.desktop;

import com.zorv.driver.ScriptDriver;
import com.zorv.engine.EngineActivity;
import com.zorv.engine.EngineRenderer;
import java.nio.file.Files;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.locks.LockSupport;
import java.util.function.BooleanSupplier;

/** Runs the game on a desktop: starts the library, drives its frames and ends it. */
public final class Launcher {
    private static final int CANNOT_START = 2;
    private static final double NANOS_PER_SECOND = 1e9;
    // After a stall the game goes on from where it was, rather than timing everything out at once.
    private static final double LONGEST_FRAME_SECONDS = 0.25;
    // Longer than the game can block on a connect.
    private static final long STOP_WAIT_SECONDS = 6;
    // How often a script whose game time stands still looks for its next command.
    private static final long STEP_POLL_NANOS = 1_000_000;

    private final EngineRenderer renderer = new EngineRenderer();
    private final CountDownLatch stopped = new CountDownLatch(1);
    private volatile boolean stopRequested;

    public static void main(String[] arguments) {
        int status = CANNOT_START;
        try {
            EngineActivity.create(arguments);
            status = new Launcher().run(EngineActivity.options());
        } catch (IllegalArgumentException | IllegalStateException | UnsatisfiedLinkError e) {
            System.err.println("bxxl: " + e.getMessage());
        }
        System.exit(status);
    }

    private int run(Options options) {
        if (!Files.isDirectory(options.assets())) {
            throw new IllegalArgumentException("the assets folder " + options.assets() + " does not exist");
        }
        Runtime.getRuntime().addShutdownHook(new Thread(this::stop));
        try {
            renderer.nativeInit(options.width(), options.height());
            if (options.script() != null) {
                return playScript(options.script(), options.step());
            }
            runFrames(() -> true);
            return 0;
        } finally {
            EngineActivity.gameExit();
            stopped.countDown();
        }
    }

    private int playScript(String script, boolean step) {
        EngineActivity.loadLibrary("bxxl_driver");
        if (!ScriptDriver.start(script, step)) {
            return CANNOT_START;
        }
        if (step) {
            while (!stopRequested && ScriptDriver.step()) {
                LockSupport.parkNanos(STEP_POLL_NANOS);
            }
        } else {
            runFrames(ScriptDriver::step);
        }
        return ScriptDriver.exitStatus();
    }

    private void runFrames(BooleanSupplier afterFrame) {
        long previous = System.nanoTime();
        long due = previous;
        while (!stopRequested) {
            long now = System.nanoTime();
            double seconds = Math.min((now - previous) / NANOS_PER_SECOND, LONGEST_FRAME_SECONDS);
            previous = now;
            if (!renderer.nativeRender((float) seconds) || !afterFrame.getAsBoolean()) {
                return;
            }
            due = Math.max(due + (long) (renderer.nativeFrameInterval() * NANOS_PER_SECOND), now);
            LockSupport.parkNanos(due - System.nanoTime());
        }
    }

    /** On a signal: the library must not be torn down under a running frame. */
    private void stop() {
        stopRequested = true;
        try {
            if (!stopped.await(STOP_WAIT_SECONDS, TimeUnit.SECONDS)) {
                System.err.println("bxxl: the game did not stop in time");
            }
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }
}
