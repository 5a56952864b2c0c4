package org.tilewyrm.engine;

import java.util.Locale;

/** As much of an Android activity as the game's locale calls walk through. */
public final class GameActivity {
    public static GameActivity currentActivity = new GameActivity();

    public static final class Configuration {
        public Locale locale = Locale.forLanguageTag("zh-Hant-TW");
    }

    public static final class Resources {
        public Configuration getConfiguration() { return new Configuration(); }
    }

    public Resources getResources() { return new Resources(); }
}
