package com.zorv.desktop;

import java.net.URISyntaxException;
import java.nio.file.Path;
import java.util.Iterator;
import java.util.List;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/** The command line, as ./play --help describes it. */
public final class Options {
    private static final int MIN_SIDE = 160;
    private static final int MAX_SIDE = 8192;

    private String gateway;
    private Path data = dataHome().resolve("bxxl");
    private Path assets = installed("assets");
    private int width = 960;
    private int height = 640;
    private boolean headless;
    private String script;
    private boolean step;

    private Options() {}

    /** @throws IllegalArgumentException with one line for the player */
    public static Options parse(String... arguments) {
        Options options = new Options();
        Iterator<String> rest = List.of(arguments).iterator();
        while (rest.hasNext()) {
            options.take(rest.next(), rest);
        }
        if (options.step && options.script == null) {
            throw new IllegalArgumentException("--step needs --script");
        }
        return options;
    }

    /** A file that lies beside the jar, as the libraries and the painted assets do. */
    public static Path installed(String name) {
        try {
            return Path.of(Options.class.getProtectionDomain().getCodeSource().getLocation().toURI())
                .resolveSibling(name);
        } catch (URISyntaxException e) {
            throw new IllegalStateException("cannot tell where the game is installed", e);
        }
    }

    /** Null when none was given. */
    public String gateway() {
        return gateway;
    }

    public Path data() {
        return data;
    }

    public Path assets() {
        return assets;
    }

    public int width() {
        return width;
    }

    public int height() {
        return height;
    }

    public boolean headless() {
        return headless;
    }

    /** Null when a person plays. */
    public String script() {
        return script;
    }

    /** Whether game time stands still between the script's commands. */
    public boolean step() {
        return step;
    }

    private void take(String option, Iterator<String> rest) {
        if (option.equals("--gateway")) {
            gateway = valueOf(option, rest);
        } else if (option.equals("--data")) {
            data = Path.of(valueOf(option, rest)).toAbsolutePath();
        } else if (option.equals("--assets")) {
            assets = Path.of(valueOf(option, rest)).toAbsolutePath();
        } else if (option.equals("--size")) {
            takeSize(valueOf(option, rest));
        } else if (option.equals("--headless")) {
            headless = true;
        } else if (option.equals("--script")) {
            script = valueOf(option, rest);
        } else if (option.equals("--step")) {
            step = true;
        } else {
            throw new IllegalArgumentException("unknown option " + option + " (see --help)");
        }
    }

    private void takeSize(String text) {
        Matcher size = Pattern.compile("(\\d{1,5})x(\\d{1,5})").matcher(text);
        boolean wellFormed = size.matches();
        width = wellFormed ? Integer.parseInt(size.group(1)) : 0;
        height = wellFormed ? Integer.parseInt(size.group(2)) : 0;
        if (Math.min(width, height) < MIN_SIDE || Math.max(width, height) > MAX_SIDE) {
            throw new IllegalArgumentException("--size must be WxH, each from " + MIN_SIDE + " to " + MAX_SIDE);
        }
    }

    private static String valueOf(String option, Iterator<String> rest) {
        String value = rest.hasNext() ? rest.next() : "";
        if (value.isEmpty() || value.startsWith("--")) {
            throw new IllegalArgumentException(option + " needs a value");
        }
        return value;
    }

    private static Path dataHome() {
        String chosen = System.getenv().getOrDefault("XDG_DATA_HOME", "");
        String home = System.getenv().getOrDefault("HOME", System.getProperty("user.home"));
        return chosen.startsWith("/") ? Path.of(chosen) : Path.of(home, ".local", "share");
    }
}
