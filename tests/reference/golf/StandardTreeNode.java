package golf;

// Stands for the navigation tree's node class: the lists' `top` field has
// this type and is always null, so the class needs no content.
public class StandardTreeNode {
}
