package android.net;

/** An address. As on Android, parsing gives an object of a class that is not public. */
public abstract class Uri {
    public static Uri parse(String text) { return new StringUri(text); }

    private static final class StringUri extends Uri {
        private final String text;

        StringUri(String text) { this.text = text; }

        @Override
        public String toString() { return text; }
    }
}
