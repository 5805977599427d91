package golf;

import java.io.Serializable;

// Stored fields only; the fixture writer fills them.
public class Address implements Serializable {
    private static final long serialVersionUID = 1000L;

    String[] Address;
    String AddressPC;
    String AddressCountry;
    String AddressTel;
    String AddressContTel;
    String Email;
}
