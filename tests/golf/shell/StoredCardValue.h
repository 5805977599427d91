#pragma once

#include "golf/model/GolfCourse.h"
#include "golf/model/GolfCourseCard.h"
#include "golf/shell/DataFileClasses.h"
#include "platform/objstream/ObjectWriter.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace shelltest {

// A course card as the course database stores it: the card's stream, its
// own copy of the course carrying name, country and post code.
inline QByteArray storedCardValue(
    const QString &courseName, const QString &country, const QString &postCode, const QString &cardName)
{
    auto course = std::make_shared<golf::GolfCourse>();
    course->setName(courseName);
    course->getCourseAddress()->setCountry(country);
    course->getCourseAddress()->setPC(postCode);
    auto card = std::make_shared<golf::GolfCourseCard>();
    card->setName(cardName);
    card->setCourse(course);
    platform::objstream::ObjectWriter writer(golf::dataFileClasses());
    writer.writeObject(card);
    return writer.bytes();
}

} // namespace shelltest
