#include "platform/DefaultLocale.h"

#include <QMutex>
#include <QMutexLocker>

namespace platform {

namespace {

QMutex choiceLock;
QString &chosenCode()
{
    static QString code;
    return code;
}
// The language of the default locale before the first choice (the
// system's), so that a later choice does not start from the language a
// fallback brought in.
QLocale::Language &startLanguage()
{
    static QLocale::Language language = QLocale::C;
    return language;
}

bool hasPair(const QLocale &locale, QLocale::Language language, QLocale::Territory country)
{
    return locale.language() == language && locale.territory() == country;
}

} // namespace

QLocale DefaultLocale::forCountry(QLocale::Language systemLanguage, QLocale::Territory country)
{
    // A system without a language (the C locale) speaks the program's own,
    // English.
    const QLocale::Language language = systemLanguage == QLocale::C || systemLanguage == QLocale::AnyLanguage
        ? QLocale::English
        : systemLanguage;
    const QLocale paired(language, country);
    if (hasPair(paired, language, country))
        return paired;
    return QLocale(language);
}

bool DefaultLocale::setCountry(const QString &code)
{
    const QString upper = code.trimmed().toUpper();
    const QLocale::Territory country = QLocale::codeToTerritory(upper);
    if (upper.size() != 2 || country == QLocale::AnyTerritory)
        return false;
    const QMutexLocker locker(&choiceLock);
    if (chosenCode().isEmpty())
        startLanguage() = QLocale().language();
    QLocale::setDefault(forCountry(startLanguage(), country));
    chosenCode() = upper;
    return true;
}

QString DefaultLocale::countryCode()
{
    {
        const QMutexLocker locker(&choiceLock);
        if (!chosenCode().isEmpty())
            return chosenCode();
    }
    return QLocale::territoryToCode(QLocale().territory());
}

QLocale::Language DefaultLocale::userLanguage()
{
    {
        const QMutexLocker locker(&choiceLock);
        if (!chosenCode().isEmpty())
            return startLanguage();
    }
    return QLocale().language();
}

void DefaultLocale::clearCountry()
{
    const QMutexLocker locker(&choiceLock);
    chosenCode().clear();
}

} // namespace platform
