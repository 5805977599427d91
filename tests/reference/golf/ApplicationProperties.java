package golf;

import java.io.Serializable;

// The shared settings record: only internetConnected is stored.
public class ApplicationProperties implements Serializable {
    private static final long serialVersionUID = 200L;

    transient Object hs;
    transient Object hb;
    transient String version = "";
    boolean internetConnected = true;
}
