/*
 * Decides whether a web address may be opened and what text to open; check and refusal both rest
 * on openable.
 */
#include "golf/screens/courses/WebAddressRules.h"

#include <QUrl>

namespace golf {

namespace {

bool isWebPage(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        && !url.host().isEmpty();
}

} // namespace

QString WebAddressRules::openable(const QString &address)
{
    if (address.isEmpty())
        return QString();
    const QUrl url(address, QUrl::StrictMode);
    if (!url.scheme().isEmpty())
        return isWebPage(url) ? address : QString();
    // Without a scheme the address must begin with its host name: no path,
    // no user name, no option-like text.
    const QString withScheme = QStringLiteral("http://") + address;
    const QUrl web(withScheme, QUrl::StrictMode);
    // isWebPage comes first because it ensures a non-empty host, which at(0) needs. A bare path
    // such as /index leaves the host empty and is refused.
    if (!isWebPage(web) || !web.userInfo().isEmpty() || !web.host().at(0).isLetterOrNumber())
        return QString();
    return withScheme;
}

WebAddressRules::Verdict WebAddressRules::check(const QString &address)
{
    if (address.isEmpty())
        return Verdict::Empty;
    return openable(address).isEmpty() ? Verdict::NotAWebAddress : Verdict::Openable;
}

ErrorMessage WebAddressRules::refusal(const QString &address)
{
    if (check(address) == Verdict::Empty)
        return ErrorMessage(
            QStringLiteral("Web Address Not Opened"), QStringLiteral("The course has no web address"));
    // Reached for any non-empty address, so call this only after openable has returned nothing.
    return ErrorMessage(QStringLiteral("Web Address Not Opened"),
        QStringLiteral("\"%1\" is not a web page address. Only addresses of http:// or https:// web "
                       "pages, such as www.example.org, are opened in the web browser")
            .arg(address));
}

} // namespace golf
