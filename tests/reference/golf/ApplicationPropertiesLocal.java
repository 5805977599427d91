package golf;

import java.io.Serializable;

// The local settings record; the shared record it carries is not stored.
public class ApplicationPropertiesLocal implements Serializable {
    private static final long serialVersionUID = 200L;

    int useDownloadDatabase;
    String country;
    transient ApplicationProperties mainAppProps;
}
