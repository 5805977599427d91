#pragma once

#include "golf/model/GolfCardHoles.h"
#include "golf/model/GolfCourse.h"
#include "golf/model/GolfCourseCard.h"
#include "golf/shell/DataFileClasses.h"
#include "platform/objstream/ObjectWriter.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace shelltest {

// A course card a user entered through the screens: SSS 72, holes of par 4,
// 300 yards and more, stroke index 1 to 18.
inline golf::GolfCourseCardPtr storedCard(const golf::GolfCoursePtr &course, const QString &cardName)
{
    auto card = std::make_shared<golf::GolfCourseCard>();
    card->setName(cardName);
    card->setCourse(course);
    card->setSSS(72);
    for (int hole = 1; hole <= golf::GolfCardHoles::HoleCount; ++hole) {
        card->getHoles()->setHolePar(hole, 4);
        card->getHoles()->setHoleYards(hole, 300 + hole);
        card->getHoles()->setHoleSI(hole, hole);
    }
    return card;
}

// A course card as the course database stores it: the card's stream, its
// own copy of the course carrying name, country and post code.
inline QByteArray storedCardValue(
    const QString &courseName, const QString &country, const QString &postCode, const QString &cardName)
{
    auto course = std::make_shared<golf::GolfCourse>();
    course->setName(courseName);
    course->getCourseAddress()->setCountry(country);
    course->getCourseAddress()->setPC(postCode);
    platform::objstream::ObjectWriter writer(golf::dataFileClasses());
    writer.writeObject(storedCard(course, cardName));
    return writer.bytes();
}

} // namespace shelltest
