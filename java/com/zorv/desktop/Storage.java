package com.zorv.desktop;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.UUID;

/** What the Java side keeps under the data folder. */
public final class Storage {
    private final Path folder;
    private String machineId;

    public Storage(Path folder) {
        this.folder = folder;
    }

    /** Where the cache file of this bare name belongs; empty for any other name, or when there is no room for it. */
    public String cacheFile(String name) {
        if (name.contains("/") || name.replace(".", "").isEmpty()) {
            return "";
        }
        try {
            return Files.createDirectories(folder.resolve("cache")).resolve(name).toString();
        } catch (IOException e) {
            System.err.println("The cache folder cannot be made: " + e.getMessage());
            return "";
        }
    }

    /** A random id that stands for this installation, and says nothing about the machine. */
    public String machineId() {
        if (machineId == null) {
            machineId = readOrMakeId(folder.resolve("machine-id"));
        }
        return machineId;
    }

    private static String readOrMakeId(Path file) {
        String fresh = UUID.randomUUID().toString().replace("-", "");
        try {
            String stored = Files.exists(file) ? Files.readString(file).strip() : "";
            if (!stored.isEmpty()) {
                return stored;
            }
            Files.writeString(file, fresh + "\n");
        } catch (IOException e) {
            System.err.println("The machine id in " + file + " cannot be kept: " + e.getMessage());
        }
        return fresh;
    }
}
