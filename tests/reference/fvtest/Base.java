package fvtest;

import java.io.Serializable;

public class Base implements Serializable {
    private static final long serialVersionUID = 10L;

    int BaseCount;
    String BaseName;
}
