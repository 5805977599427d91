#pragma once

#include "platform/SecretSeal.h"
#include "platform/objstream/Storable.h"

#include <QString>

#include <memory>

namespace golf {

// The web-site settings of one data file: the site's title, a free text
// about the club and the hosted web account the site is published to. The
// last of the data file's eight objects.
//
// The account's password never reaches the file in the clear: the stored
// field holds it sealed for the user (platform::SecretSeal); in memory,
// getPassword gives the clear password.
class GolfFileProperties : public platform::objstream::Storable
{
public:
    static constexpr qint64 serialVersionUID = 9910;
    static const platform::objstream::ClassForm &storedForm();

    // What the password read from a file turned out to be.
    enum class PasswordState {
        // Empty or none.
        None,
        // Sealed for this user, and unsealed.
        Unsealed,
        // Clear text, as older files kept it: used as read, sealed at the next save.
        ClearFromOlderFile,
        // Sealed, but not for this user's key (another user, a lost key) or
        // damaged: not used as a password. The stored value is kept so that
        // a save does not destroy it, until a new password is set.
        Unreadable,
    };

    // The placeholder texts, empty host, account and password, plain text.
    GolfFileProperties();

    // A field-by-field copy.
    std::shared_ptr<GolfFileProperties> clone() const;
    // Copies all six fields of `other` (and what its password was read as).
    void amend(const GolfFileProperties &other);

    void setWebSiteName(const QString &text) { websiteName = text; }
    void setWebSiteGeneralInfo(const QString &text) { generalInfo = text; }
    // A new password: whatever was read from the file no longer counts.
    void setPassword(const QString &text);
    void setHost(const QString &text) { host = text; }
    void setAccount(const QString &text) { account = text; }
    void setInfoPlain(bool plain) { infoPlain = plain; }

    // Every getter gives an empty text where the field holds none.
    QString getWebSiteNamePlain() const { return amendTextToPlain(getWebSiteName()); }
    QString getWebSiteNameHTML() const { return amendTextToHTML(getWebSiteName()); }
    QString getWebSiteName() const;
    QString getWebSiteGeneralInfoPlain() const { return amendTextToPlain(getWebSiteGeneralInfo()); }
    QString getWebSiteGeneralInfoHTML() const { return amendTextToHTML(getWebSiteGeneralInfo()); }
    QString getWebSiteGeneralInfo() const;
    // The clear password; empty when the stored one could not be unsealed.
    QString getPassword() const;
    QString getHost() const;
    QString getAccount() const;
    // True: generalInfo is plain text and is converted for the site.
    bool isInfoPlain() const { return infoPlain; }

    // "<" becomes "&lt;", ">" "&gt;", then each line feed "<br>".
    static QString amendTextToPlain(const QString &text);
    // The text unchanged: it is already mark-up.
    static QString amendTextToHTML(const QString &text) { return text; }

    // For the data file. Before a save: puts the sealed password into the
    // stored field; the seal's cause when it cannot be sealed (the key file
    // is not usable or no key can be made), and then the file must not be
    // written.
    platform::SealOutcome sealPassword();
    // After a load: takes the clear password from the stored field.
    PasswordState unsealPassword();
    PasswordState getPasswordState() const { return passwordState; }
    // Why the password read could not be unsealed when the key file is at
    // fault (platform::SecretSeal::keyProblem): for the user, who can mend
    // it. Empty otherwise.
    const QString &getPasswordProblem() const { return passwordProblem; }

private:
    QString websiteName;
    QString generalInfo;
    QString host;
    QString account;
    // Clear, in memory only.
    QString password;
    bool infoPlain = true;

    // The stored field "password": sealed, or clear in an older file.
    QString storedPassword;
    PasswordState passwordState = PasswordState::None;
    QString passwordProblem;
};

using GolfFilePropertiesPtr = std::shared_ptr<GolfFileProperties>;

} // namespace golf
