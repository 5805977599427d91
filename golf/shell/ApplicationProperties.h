#pragma once

#include "platform/Outcome.h"
#include "platform/objstream/Storable.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace golf {

// Why a settings file was not read or written.
enum class SettingsCause {
    Done,
    // Load: no file that could be read there (missing, no plain file,
    // unreadable or far too large).
    NotRead,
    // Load: the file holds no settings of its kind (damaged or foreign).
    NotSettings,
    // Save: the settings were not written.
    NotWritten,
};
using SettingsOutcome = platform::Outcome<SettingsCause>;

// A settings file's bytes, read as every installation file is: a link, a
// pipe or a file over `maxBytes` at `path` is named in the log and, like a
// missing file, not read.
platform::Result<QByteArray, SettingsCause> readSettingsFile(const QString &path, qint64 maxBytes);

// The shared settings, kept whole in Config/appProps.cfg: whether the
// computer has an Internet connection. The update launcher writes the file;
// the main program only reads it, so a change made in the program lasts
// for the run. The installed version text travels with it, never stored.
class ApplicationProperties : public platform::objstream::Storable
{
public:
    static constexpr qint64 serialVersionUID = 200;
    static const platform::objstream::ClassForm &storedForm();

    // Whether the constructor reads the settings file.
    enum class Settings { Defaults, LoadFromFile };

    // Connected, version "". The launcher keeps the defaults and calls load
    // itself; the main program loads at once.
    ApplicationProperties() = default;
    explicit ApplicationProperties(Settings settings);

    // Config/appProps.cfg of the installation folder.
    static QString fileName();

    QString toString() const { return QStringLiteral("Application Properties"); }

    // Writes this record to the settings file, created or replaced; a
    // warning on the console too when it cannot.
    SettingsOutcome save() const;
    // Copies internetConnected from the settings file; a missing, damaged or
    // foreign file leaves the current value.
    SettingsOutcome load();

    bool isInternetConnected() const { return internetConnected; }
    void setInternetConnected(bool connected) { internetConnected = connected; }
    const QString &getVersion() const { return version; }
    void setVersion(const QString &text) { version = text; }

private:
    QString version = QLatin1String("");
    bool internetConnected = true;
};

using ApplicationPropertiesPtr = std::shared_ptr<ApplicationProperties>;

} // namespace golf
