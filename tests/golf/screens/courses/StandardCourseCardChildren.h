/*
 * Gives tests two routes into a StandardCourseCard. Single widgets, such as the name field and the
 * colour list, come straight from its members, while per-hole widgets come from the card's own
 * lookup methods, so the tests need not know how the holes are stored.
 */
#pragma once

#include "golf/screens/courses/StandardCourseCard.h"
#include "platform/Children.h"

// StandardCourseCard's child widgets, for its tests.
template <> struct platform::Children<golf::StandardCourseCard>
{
    static golf::StandardTextField *cardNameField(const golf::StandardCourseCard &s) { return s.STDCardName; }
    static golf::StandardLabel *colourLabel(const golf::StandardCourseCard &s) { return s.colorLabel; }
    static golf::StandardComboBox *colourList(const golf::StandardCourseCard &s) { return s.color; }
    static golf::StandardTextField *sssField(const golf::StandardCourseCard &s) { return s.STDSSS; }
    // The title line is held in the card's competitionLab member.
    static QLabel *titleLine(const golf::StandardCourseCard &s) { return s.competitionLab; }
    static golf::StandardCardNumberTextfield *parCell(const golf::StandardCourseCard &s, int hole)
    {
        // The hole goes through unchanged, so its numbering and valid range are those of the
        // card's own parCell; the other per-hole accessors work likewise.
        return s.parCell(hole);
    }
    static golf::StandardCardNumberTextfield *yardsCell(const golf::StandardCourseCard &s, int hole)
    {
        return s.yardsCell(hole);
    }
    static golf::StandardCardNumberTextfield *siCell(const golf::StandardCourseCard &s, int hole)
    {
        return s.siCell(hole);
    }
    static QCheckBox *includeBox(const golf::StandardCourseCard &s, int hole) { return s.includeBox(hole); }
};
