package fvtest;

import java.io.Serializable;
import java.util.Vector;

// Declares no serialVersionUID: the platform derives one from the class's shape.
public class Playoff implements Serializable {
    Hole winner;
    Vector players;
}
