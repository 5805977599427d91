package golf;

import java.io.FileOutputStream;
import java.io.IOException;
import java.io.ObjectOutputStream;

// Writes the settings files and file-properties streams the shell's tests
// compare with ours. The C++ tests build the same records; keep them in step.
public final class ShellFixtureWriter {
    private ShellFixtureWriter() {
    }

    static void write(String dir, String name, Object object) throws IOException {
        try (ObjectOutputStream out = new ObjectOutputStream(new FileOutputStream(dir + "/" + name))) {
            out.writeObject(object);
        }
    }

    static ApplicationProperties shared(boolean connected) {
        ApplicationProperties p = new ApplicationProperties();
        p.internetConnected = connected;
        return p;
    }

    static ApplicationPropertiesLocal local(int answer, String country) {
        ApplicationPropertiesLocal p = new ApplicationPropertiesLocal();
        p.useDownloadDatabase = answer;
        p.country = country;
        return p;
    }

    public static void main(String[] args) throws Exception {
        String dir = args[0];
        write(dir, "appProps-connected.cfg", shared(true));
        write(dir, "appProps-offline.cfg", shared(false));
        write(dir, "appLocalProps-new.cfg", local(0, null));
        write(dir, "appLocalProps-gb.cfg", local(1, "gb"));
        write(dir, "appLocalProps-declined.cfg", local(2, "fr"));
        // Another record class in a settings file.
        write(dir, "appLocalProps-foreign.cfg", shared(false));

        write(dir, "properties-default.ser", new GolfFileProperties());
        GolfFileProperties clear = new GolfFileProperties();
        clear.websiteName = "Fairway <Friends>";
        clear.generalInfo = "Line one\nLine \"two\" & 'three'";
        clear.host = "web.example.org";
        clear.account = "club";
        clear.password = "old clear pw";
        clear.infoPlain = false;
        write(dir, "properties-clear.ser", clear);
        GolfFileProperties none = new GolfFileProperties();
        none.websiteName = null;
        none.generalInfo = null;
        none.host = null;
        none.account = null;
        none.password = null;
        write(dir, "properties-nulls.ser", none);
    }
}
