package fvtest;

public class Derived extends Base {
    private static final long serialVersionUID = 11L;

    int DerivedCount;
    Hole Extra;
}
