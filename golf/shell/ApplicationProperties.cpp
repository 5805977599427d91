/*
 * Stores and reads back the shared settings record as a serialized object in one configuration
 * file. save turns the record into bytes in memory and then writes them; load reads the bytes
 * under a size limit, decodes a separate record and copies its one stored field. Failures come
 * back as a SettingsOutcome, with stream exceptions caught here. readSettingsFile also serves the
 * local settings.
 */
#include "golf/shell/ApplicationProperties.h"

#include "golf/shell/ShellLog.h"
#include "golf/shell/StoredFile.h"
#include "platform/InstallFolder.h"
#include "platform/PlainFile.h"
#include "platform/objstream/ClassForm.h"
#include "platform/objstream/ClassRegistry.h"
#include "platform/objstream/ObjectReader.h"
#include "platform/objstream/ObjectWriter.h"

#include <QDebug>

namespace golf {

namespace {

// A settings file is a few dozen bytes; anything far larger is not one.
constexpr qint64 MaxSettingsFileBytes = 64 * 1024;

// The classes known to both the reader and the writer. The static is built on first use and then
// shared.
const platform::objstream::ClassRegistry &settingsClasses()
{
    static const platform::objstream::ClassRegistry classes({ &ApplicationProperties::storedForm() }, {});
    return classes;
}

} // namespace

// The stored names are given as text, so renaming the C++ member does not alter them. version is
// not listed and so is never written.
const platform::objstream::ClassForm &ApplicationProperties::storedForm()
{
    static const auto form
        = platform::objstream::ClassForm::build<ApplicationProperties>(
            QStringLiteral("golf.ApplicationProperties"), serialVersionUID)
              .boolean(QStringLiteral("internetConnected"), &ApplicationProperties::internetConnected);
    return form;
}

// The outcome of load is dropped; after a failure the record keeps its default, connected.
ApplicationProperties::ApplicationProperties(Settings settings)
{
    if (settings == Settings::LoadFromFile)
        load();
}

QString ApplicationProperties::fileName()
{
    return platform::InstallFolder::configFile(QStringLiteral("appProps.cfg"));
}

SettingsOutcome ApplicationProperties::save() const
{
    QString error;
    try {
        platform::objstream::ObjectWriter writer(settingsClasses());
        writer.writeObject(this);
        const StoredFileOutcome written = StoredFile::write(fileName(), writer.bytes());
        if (written)
            return {};
        // A failed write and a stream error meet in the same text, so one warning below covers
        // both.
        error = written.detail();
    } catch (const platform::objstream::StreamError &e) {
        error = e.message();
    }
    qCWarning(shellLog).noquote() << "The shared settings were not saved:" << error;
    return { SettingsCause::NotWritten, error };
}

platform::Result<QByteArray, SettingsCause> readSettingsFile(const QString &path, qint64 maxBytes)
{
    platform::PlainFileResult<QByteArray> bytes = platform::PlainFile::read(path, maxBytes);
    if (bytes)
        return std::move(bytes).value();
    // Only these two causes are logged, but each failure returns NotRead with its detail.
    if (bytes.cause() == platform::PlainFileCause::Refused
        || bytes.cause() == platform::PlainFileCause::TooLarge)
        qCWarning(shellLog).noquote() << bytes.detail();
    return { SettingsCause::NotRead, bytes.detail() };
}

SettingsOutcome ApplicationProperties::load()
{
    const platform::Result<QByteArray, SettingsCause> bytes
        = readSettingsFile(fileName(), MaxSettingsFileBytes);
    if (!bytes)
        return bytes.outcome();
    try {
        platform::objstream::ObjectReader reader(*bytes, settingsClasses());
        const auto stored = reader.readObject<ApplicationProperties>();
        if (!stored)
            return { SettingsCause::NotSettings, QStringLiteral("%1 holds no settings").arg(fileName()) };
        // Copied last, after decoding has succeeded, so an exception leaves the old value. Version
        // is left alone, since the file does not hold it.
        internetConnected = stored->internetConnected;
        return {};
    } catch (const platform::objstream::StreamError &e) {
        qCDebug(shellLog).noquote() << "The shared settings file was not read:" << e.message();
        return { SettingsCause::NotSettings, e.message() };
    }
}

} // namespace golf
