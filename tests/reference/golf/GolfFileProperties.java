package golf;

import java.io.Serializable;

// The web-site properties of a data file, as stored.
public class GolfFileProperties implements Serializable {
    private static final long serialVersionUID = 9910L;

    String websiteName = "Please enter a Website Name";
    String generalInfo = "Please enter some information about your club/society";
    String host = "";
    String account = "";
    String password = "";
    boolean infoPlain = true;
}
