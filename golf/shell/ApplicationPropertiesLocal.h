#pragma once

#include "golf/shell/ApplicationProperties.h"
#include "platform/objstream/Storable.h"

#include <QString>

#include <memory>

namespace golf {

// The local settings, kept whole in Config/appLocalProps.cfg: the user's
// answer to the course database's terms and the user's country, which sets
// the default locale. It also carries the shared settings in use (never
// stored with it).
class ApplicationPropertiesLocal : public platform::objstream::Storable
{
public:
    static constexpr qint64 serialVersionUID = 200;
    static const platform::objstream::ClassForm &storedForm();

    // Answers to the course database's terms.
    static constexpr qint32 UNKNOWNDATABASE = 0;
    static constexpr qint32 USEDATABASE = 1;
    static constexpr qint32 NODATABASE = 2;

    // Terms unanswered, no country, no shared settings; reads nothing.
    ApplicationPropertiesLocal() = default;
    // Keeps the shared settings, then loads the local settings file.
    explicit ApplicationPropertiesLocal(ApplicationPropertiesPtr mainAppProps);

    // Config/appLocalProps.cfg of the installation folder.
    static QString fileName();

    QString toString() const { return QStringLiteral("Application Properties"); }

    // Writes the two stored fields to the settings file.
    SettingsOutcome save() const;
    // Copies the answer and the country from the settings file and, when a
    // country is stored, sets the default locale from it. Any failure leaves
    // the terms unanswered and no country.
    SettingsOutcome load();

    // The chosen country stands (platform::DefaultLocale): new addresses
    // take its code and dates follow a locale of it. An unknown code
    // changes nothing.
    static void setDefaultLocaleCountry(const QString &country);

    qint32 getUseDownloadDatabase() const { return useDownloadDatabase; }
    void setUseDownloadDatabase(qint32 answer) { useDownloadDatabase = answer; }
    // A null text until a country is chosen.
    const QString &getCountry() const { return country; }
    void setCountry(const QString &code) { country = code; }
    const ApplicationPropertiesPtr &getMainAppProps() const { return mainAppProps; }

    // The computer is connected and the terms were accepted: what the course
    // upload and the Download Course command need.
    bool mayUseCourseDatabase() const;

private:
    qint32 useDownloadDatabase = UNKNOWNDATABASE;
    QString country;
    ApplicationPropertiesPtr mainAppProps;
};

using ApplicationPropertiesLocalPtr = std::shared_ptr<ApplicationPropertiesLocal>;

} // namespace golf
