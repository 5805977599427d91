#pragma once

#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace golf {

// One record of a web table: its values in the table's column order. Text
// kinds are QString, integers int, reals double, pictures QByteArray.
using WebRow = QVariantList;
using WebRows = std::vector<WebRow>;

// The text forms the web tables store.
class WebValues
{
public:
    WebValues() = delete;

    // The shortest decimal that reads back as the same float, with at least
    // one digit after the point: "12.4", "5.0", "-3.5".
    static QString realText(float value);
    // The same decimal as a double, for a DOUBLE column: 22.86 for the float
    // nearest 22.86, not the float's own binary value 22.860000610351562.
    static double realNumber(float value);
    // "true" or "false".
    static QString yesNo(bool value);
    // The decimal digits of the number.
    static QString intText(int value);
    // Local time as "yyyy-MM-dd HH:mm:ss.f", the fraction the milliseconds
    // without trailing zeros but with one digit kept: "2006-05-14 09:30:00.0",
    // "...00.25", "...00.005".
    static QString timestamp(qint64 msecsSinceEpoch);
    // "Y" or "N".
    static QString included(bool value);
};

} // namespace golf
