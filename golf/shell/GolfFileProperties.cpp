/*
 * Keeps a data file's website texts and web account, with the password in two forms: password for
 * use in the program and storedPassword for the object stream. passwordState ties the two
 * together. unsealPassword derives the first from the second after a read; sealPassword must run
 * before a write, or a newly set password does not reach the stream.
 */
#include "golf/shell/GolfFileProperties.h"

#include "platform/SecretSeal.h"
#include "platform/objstream/ClassForm.h"

namespace golf {

namespace {

// Turns a null string into an empty one, so the getters never return null.
QString orEmpty(const QString &text)
{
    return text.isNull() ? QLatin1String("") : text;
}

} // namespace

const platform::objstream::ClassForm &GolfFileProperties::storedForm()
{
    using Self = GolfFileProperties;
    // Built on the first call and shared by later ones. The stream's password field is bound to
    // storedPassword, not to password.
    static const auto form = platform::objstream::ClassForm::build<Self>(
        QStringLiteral("golf.GolfFileProperties"), serialVersionUID)
                                 .text(QStringLiteral("websiteName"), &Self::websiteName)
                                 .text(QStringLiteral("generalInfo"), &Self::generalInfo)
                                 .text(QStringLiteral("host"), &Self::host)
                                 .text(QStringLiteral("account"), &Self::account)
                                 .text(QStringLiteral("password"), &Self::storedPassword)
                                 .boolean(QStringLiteral("infoPlain"), &Self::infoPlain);
    return form;
}

GolfFileProperties::GolfFileProperties()
    : websiteName(QStringLiteral("Please enter a Website Name"))
    , generalInfo(QStringLiteral("Please enter some information about your club/society"))
    , host(QLatin1String(""))
    , account(QLatin1String(""))
    , password(QLatin1String(""))
    , storedPassword(QLatin1String(""))
{
}

std::shared_ptr<GolfFileProperties> GolfFileProperties::clone() const
{
    return std::make_shared<GolfFileProperties>(*this);
}

void GolfFileProperties::amend(const GolfFileProperties &other)
{
    websiteName = other.websiteName;
    generalInfo = other.generalInfo;
    host = other.host;
    account = other.account;
    password = other.password;
    infoPlain = other.infoPlain;
    // The stored form and its state are copied together, so a password that could not be unsealed
    // stays protected from sealPassword in the amended object too.
    storedPassword = other.storedPassword;
    passwordState = other.passwordState;
    passwordProblem = other.passwordProblem;
}

// Leaves storedPassword alone until sealPassword runs. Leaving the Unreadable state here is what
// lets a new password replace one that could not be unsealed.
void GolfFileProperties::setPassword(const QString &text)
{
    password = text;
    passwordState = orEmpty(text).isEmpty() ? PasswordState::None : PasswordState::Unsealed;
    passwordProblem.clear();
}

QString GolfFileProperties::getWebSiteName() const
{
    return orEmpty(websiteName);
}

QString GolfFileProperties::getWebSiteGeneralInfo() const
{
    return orEmpty(generalInfo);
}

QString GolfFileProperties::getPassword() const
{
    return orEmpty(password);
}

QString GolfFileProperties::getHost() const
{
    return orEmpty(host);
}

QString GolfFileProperties::getAccount() const
{
    return orEmpty(account);
}

QString GolfFileProperties::amendTextToPlain(const QString &text)
{
    QString plain = text;
    // Angle brackets go first, because the line breaks put in below contain some themselves:
    // "a<b", newline, "c" becomes "a&lt;b<br>c".
    plain.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    plain.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    plain.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return plain;
}

platform::SealOutcome GolfFileProperties::sealPassword()
{
    // A password this user cannot read stays as it was stored, so another
    // user's file keeps its password through this user's save.
    if (passwordState == PasswordState::Unreadable)
        return {};
    const QString clear = getPassword();
    if (clear.isEmpty()) {
        storedPassword = QLatin1String("");
        return {};
    }
    platform::Result<QString, platform::SecretSeal::Cause> sealed = platform::SecretSeal::seal(clear);
    // On failure storedPassword still holds its previous value.
    if (!sealed)
        return sealed.outcome();
    storedPassword = std::move(sealed).value();
    return {};
}

GolfFileProperties::PasswordState GolfFileProperties::unsealPassword()
{
    passwordProblem.clear();
    const QString stored = orEmpty(storedPassword);
    if (stored.isEmpty()) {
        password = QLatin1String("");
        passwordState = PasswordState::None;
    } else if (!platform::SecretSeal::isSealed(stored)) {
        // The clear text also stays in storedPassword until sealPassword puts the sealed form
        // there.
        password = stored;
        passwordState = PasswordState::ClearFromOlderFile;
    } else if (const auto clear = platform::SecretSeal::unseal(stored)) {
        password = *clear;
        passwordState = PasswordState::Unsealed;
    } else {
        // Only password is emptied; storedPassword keeps the sealed text, and the state tells this
        // case from having no password.
        password = QLatin1String("");
        passwordState = PasswordState::Unreadable;
        passwordProblem = platform::SecretSeal::keyProblem(clear.cause());
    }
    return passwordState;
}

} // namespace golf
