package org.tilewyrm.engine;

import android.content.Intent;
import java.util.Locale;

/** As much of an Android activity as the game's locale calls and its store page walk through. */
public final class GameActivity {
    public static GameActivity currentActivity = new GameActivity();

    public static final class Configuration {
        public Locale locale = Locale.forLanguageTag("zh-Hant-TW");
    }

    public static final class Resources {
        public Configuration getConfiguration() { return new Configuration(); }
    }

    public Resources getResources() { return new Resources(); }

    private static String started = "";

    public void startActivity(Intent intent) { started += intent; }

    /** For the tests: what has been started since the last time. */
    public static String takeStarted() {
        String taken = started;
        started = "";
        return taken;
    }
}
