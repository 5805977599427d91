package fvtest;

import java.io.Serializable;
import java.util.List;

// Holds either list class, so that the platform reads what we write for it.
public class ListHolder implements Serializable {
    private static final long serialVersionUID = 7L;

    List Items;
}
