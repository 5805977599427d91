#pragma once

#include "golf/model/GolfPicture.h"
#include "platform/objstream/Storable.h"

#include <QString>

#include <memory>

namespace golf {

// The sponsor of a competition. An empty name means no sponsor.
class GolfSponsor : public platform::objstream::Storable
{
public:
    // The fields the data file holds, in the protocol's stream form.
    static const platform::objstream::ClassForm &storedForm();

    GolfSponsor();

    // A copy with a clone of the picture.
    std::shared_ptr<GolfSponsor> clone() const;

    // The web site with every single and double quote escaped by a backslash,
    // for quoted text in generated web pages.
    QString getwebsiteHTML() const;
    bool getSponsored() const { return !name.isEmpty(); }

    const QString &getName() const { return name; }
    void setName(const QString &text) { name = text; }
    const GolfPicturePtr &getPicture() const { return picture; }
    void setPicture(const GolfPicturePtr &p) { picture = p; }
    const QString &getWebsite() const { return website; }
    void setWebsite(const QString &text) { website = text; }
    const QString &getEmail() const { return email; }
    void setEmail(const QString &text) { email = text; }
    const QString &getTelephone() const { return telephone; }
    void setTelephone(const QString &text) { telephone = text; }

private:
    QString name;
    GolfPicturePtr picture;
    QString website;
    QString email;
    QString telephone;
};

using GolfSponsorPtr = std::shared_ptr<GolfSponsor>;

} // namespace golf
