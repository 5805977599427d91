package fvtest;

import java.io.Serializable;

// The shape an older version had: the reader here knows only "kept".
public class Evolving implements Serializable {
    private static final long serialVersionUID = 5L;

    int kept;
    int dropped;
    String droppedText;
    Hole droppedHole;
}
