package fvtest;

import java.io.Serializable;
import java.util.ArrayList;
import java.util.Date;
import java.util.Vector;

// A card-like record holding every kind of object field a record may hold.
public class Card implements Serializable {
    private static final long serialVersionUID = 200L;

    String Title;
    String alias;
    Hole Best;
    Vector Holes;
    Hole[] HoleArray;
    int[] Scores;
    Date Played;
    Date Applied;
    String[] Lines;
    byte[] Photo;
    ArrayList Extras;
    char order = 'C';
    transient int cache = 17;
}
