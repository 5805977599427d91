/*
 * Stores and reads back the user's own settings: the answer to the database terms and the country.
 * Loading also has an effect outside the object, as a stored country becomes the default locale.
 * The shared settings are only referred to here, and are combined with the answer to decide
 * whether the course database may be used.
 */
#include "golf/shell/ApplicationPropertiesLocal.h"

#include "golf/shell/ShellLog.h"
#include "golf/shell/StoredFile.h"
#include "platform/DefaultLocale.h"
#include "platform/InstallFolder.h"
#include "platform/objstream/ClassForm.h"
#include "platform/objstream/ClassRegistry.h"
#include "platform/objstream/ObjectReader.h"
#include "platform/objstream/ObjectWriter.h"

#include <QDebug>

namespace golf {

namespace {

// A file over 65536 bytes is not read, and load then ends with the reset values.
constexpr qint64 MaxLocalSettingsBytes = 64 * 1024;

const platform::objstream::ClassRegistry &localSettingsClasses()
{
    static const platform::objstream::ClassRegistry classes(
        { &ApplicationPropertiesLocal::storedForm() }, {});
    return classes;
}

} // namespace

// mainAppProps is not listed, so the shared settings stay out of this file.
const platform::objstream::ClassForm &ApplicationPropertiesLocal::storedForm()
{
    static const auto form
        = platform::objstream::ClassForm::build<ApplicationPropertiesLocal>(
            QStringLiteral("golf.ApplicationPropertiesLocal"), serialVersionUID)
              .int32(QStringLiteral("useDownloadDatabase"), &ApplicationPropertiesLocal::useDownloadDatabase)
              .text(QStringLiteral("country"), &ApplicationPropertiesLocal::country);
    return form;
}

ApplicationPropertiesLocal::ApplicationPropertiesLocal(ApplicationPropertiesPtr shared)
    : mainAppProps(std::move(shared))
{
    load();
}

QString ApplicationPropertiesLocal::fileName()
{
    return platform::InstallFolder::configFile(QStringLiteral("appLocalProps.cfg"));
}

// Nothing is logged on failure, unlike the shared settings' save; the caller has only the outcome
// to learn it from.
SettingsOutcome ApplicationPropertiesLocal::save() const
{
    try {
        platform::objstream::ObjectWriter writer(localSettingsClasses());
        writer.writeObject(this);
        const StoredFileOutcome written = StoredFile::write(fileName(), writer.bytes());
        if (!written)
            return { SettingsCause::NotWritten, written.detail() };
        return {};
    } catch (const platform::objstream::StreamError &e) {
        return { SettingsCause::NotWritten, e.message() };
    }
}

SettingsOutcome ApplicationPropertiesLocal::load()
{
    // Resetting first means that each early return below leaves a known state. An answer of 1 held
    // in memory becomes 0 even when the file is simply missing.
    useDownloadDatabase = UNKNOWNDATABASE;
    country = QString();
    const platform::Result<QByteArray, SettingsCause> bytes
        = readSettingsFile(fileName(), MaxLocalSettingsBytes);
    if (!bytes)
        return bytes.outcome();
    try {
        platform::objstream::ObjectReader reader(*bytes, localSettingsClasses());
        const auto stored = reader.readObject<ApplicationPropertiesLocal>();
        if (!stored)
            return { SettingsCause::NotSettings, QStringLiteral("%1 holds no settings").arg(fileName()) };
        useDownloadDatabase = stored->useDownloadDatabase;
        country = stored->country;
    } catch (const platform::objstream::StreamError &e) {
        qCDebug(shellLog).noquote() << "The local settings file was not read:" << e.message();
        return { SettingsCause::NotSettings, e.message() };
    }
    // Only a null text counts as no country. The locale is set after both fields are in place, so
    // a failed load does not touch it.
    if (!country.isNull())
        setDefaultLocaleCountry(country);
    return {};
}

void ApplicationPropertiesLocal::setDefaultLocaleCountry(const QString &code)
{
    platform::DefaultLocale::setCountry(code);
}

// With a connection, answer 1 gives true, while 0 and 2 give false; without shared settings the
// result is false. The shared record is read at each call, so a change to its connection flag
// takes effect at once.
bool ApplicationPropertiesLocal::mayUseCourseDatabase() const
{
    return mainAppProps && mainAppProps->isInternetConnected() && useDownloadDatabase == USEDATABASE;
}

} // namespace golf
