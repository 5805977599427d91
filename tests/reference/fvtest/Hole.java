package fvtest;

import java.io.Serializable;

// A hole-like record: a text and primitives of three kinds.
public class Hole implements Serializable {
    private static final long serialVersionUID = 800L;

    private String Name;
    private int Par;
    private int SI;
    private float Multiplier = 1.0f;
    private boolean enabled = true;

    public Hole() {
    }

    public Hole(String name, int par, int si, float multiplier, boolean enabled) {
        this.Name = name;
        this.Par = par;
        this.SI = si;
        this.Multiplier = multiplier;
        this.enabled = enabled;
    }
}
