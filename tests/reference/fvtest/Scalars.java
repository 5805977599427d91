package fvtest;

import java.io.Serializable;

// Every primitive field type once.
public class Scalars implements Serializable {
    private static final long serialVersionUID = 1L;

    byte b;
    char c;
    short s;
    int i;
    long j;
    float f;
    double d;
    boolean z;

    public Scalars(byte b, char c, short s, int i, long j, float f, double d, boolean z) {
        this.b = b;
        this.c = c;
        this.s = s;
        this.i = i;
        this.j = j;
        this.f = f;
        this.d = d;
        this.z = z;
    }
}
