package android.content;

import android.net.Uri;

/** The parts of an Android intent that the store page sets. Like the real one, its setters give it back. */
public class Intent {
    public static final String ACTION_VIEW = "android.intent.action.VIEW";

    private String action = "";
    private Uri data;
    private String target = "";

    public Intent setAction(String action) {
        this.action = action;
        return this;
    }

    public Intent setData(Uri data) {
        this.data = data;
        return this;
    }

    public Intent setPackage(String target) {
        this.target = target;
        return this;
    }

    @Override
    public String toString() { return action + " " + data + " " + target; }
}
