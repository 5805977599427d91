/*
 * Builds multi-row INSERT statements and caches them prepared, keyed by table, column count and
 * row count. statement() looks the shape up, or else prepares it and evicts the least recently
 * used one at capacity. The query pointer it hands out belongs to the cache, so it dies with an
 * eviction, forget() or clear().
 */
#include "golf/online/PreparedInserts.h"

#include "golf/online/WebSqlReason.h"

#include <QSqlError>

#include <algorithm>

namespace golf {

PreparedInserts::PreparedInserts(int most)
    : capacity(std::max(most, 1))
{
}

PreparedInserts::~PreparedInserts() = default;

platform::Result<QSqlQuery *, WebStatementCause> PreparedInserts::statement(
    const QSqlDatabase &db, const QString &table, int columns, int rows)
{
    const Key key { table, columns, rows };
    auto found = kept.find(key);
    if (found != kept.end()) {
        found->second.lastUse = ++uses;
        return found->second.query.get();
    }
    // The names are shared by all shapes and the list only grows; 3 columns by 2 rows need :v0 to
    // :v5, numbered row by row.
    while (markers.size() < qsizetype(columns) * rows)
        markers.append(QStringLiteral(":v%1").arg(markers.size()));
    QString text = QStringLiteral("INSERT INTO ") + table + QStringLiteral(" VALUES ");
    int n = 0;
    for (int r = 0; r < rows; ++r) {
        text += r == 0 ? QStringLiteral("(") : QStringLiteral(" , (");
        for (int c = 0; c < columns; ++c) {
            if (c > 0)
                text += QStringLiteral(", ");
            text += markers[n++];
        }
        text += QLatin1Char(')');
    }
    auto query = std::make_unique<QSqlQuery>(db);
    if (!query->prepare(text))
        return { WebStatementCause::Refused, WebSqlReason::of(query->lastError()) };
    ++preparedCount;
    // Evicting only after a successful prepare means a refused statement costs no kept one.
    if (int(kept.size()) >= capacity) {
        const auto oldest = std::min_element(kept.begin(), kept.end(),
            [](const auto &a, const auto &b) { return a.second.lastUse < b.second.lastUse; });
        kept.erase(oldest);
    }
    Entry &entry = kept[key];
    entry.query = std::move(query);
    entry.lastUse = ++uses;
    return entry.query.get();
}

void PreparedInserts::forget(const QString &table, int columns, int rows)
{
    kept.erase(Key { table, columns, rows });
}

void PreparedInserts::clear()
{
    kept.clear();
}

} // namespace golf
