#include "golf/screens/courses/WebAddressRules.h"

#include <QUrl>

namespace golf {

WebAddressRules::Verdict WebAddressRules::check(const QString &address)
{
    if (address.isEmpty())
        return Verdict::Empty;
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        || url.host().isEmpty())
        return Verdict::NotAWebAddress;
    return Verdict::Openable;
}

ErrorMessage WebAddressRules::refusal(const QString &address)
{
    if (check(address) == Verdict::Empty)
        return ErrorMessage(
            QStringLiteral("Web Address Not Opened"), QStringLiteral("The course has no web address"));
    return ErrorMessage(QStringLiteral("Web Address Not Opened"),
        QStringLiteral("\"%1\" is not a web page address. Only addresses that begin with http:// or "
                       "https:// are opened in the web browser")
            .arg(address));
}

} // namespace golf
