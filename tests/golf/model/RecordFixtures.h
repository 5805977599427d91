#pragma once

#include "golf/model/GolfCourse.h"
#include "golf/model/GolfCourseCard.h"
#include "golf/model/GolfPlayer.h"

#include <memory>

// Small record builders the model tests share.
namespace golf::fixtures {

inline GolfPlayerPtr player(const QString &first, const QString &surname)
{
    auto p = std::make_shared<GolfPlayer>();
    p->setFirstName(first);
    p->setSurname(surname);
    return p;
}

inline GolfCoursePtr course(const QString &name)
{
    auto c = std::make_shared<GolfCourse>();
    c->setName(name);
    return c;
}

// A card of the course with a name and nothing else set.
inline GolfCourseCardPtr cardOf(const GolfCoursePtr &c, const QString &name)
{
    auto card = std::make_shared<GolfCourseCard>();
    card->setCourse(c);
    card->setName(name);
    return card;
}

} // namespace golf::fixtures
