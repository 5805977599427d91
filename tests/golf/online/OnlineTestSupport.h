#pragma once

#include "golf/shell/CourseDatabase.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <functional>

namespace onlinetest {

// The folder of the MariaDB server the test run starts.
QString serverDir();

// A course value of our writer: the course with one address line and post
// code in a country.
QByteArray courseValue(const QString &name, const QString &countryCode, const QString &postCode);
// A course card value: the card with its own copy of its course.
QByteArray cardValue(
    const QString &courseName, const QString &countryCode, const QString &postCode, const QString &cardName);

// The tests' own account on the server: fills and empties the tables.
class Seeder
{
public:
    Seeder();
    bool isOpen() const { return opened; }
    void run(const QString &statement, const QVariantList &values = {});
    void clear();
    void course(int id, const QString &name, const QString &country, int cards, const QByteArray &value);
    void card(const QString &courseName, const QByteArray &value);
    int uploads();

private:
    golf::CourseDatabase database;
    bool opened = false;
};

// Processes events until `done` holds, at most `milliseconds`.
bool waitFor(const std::function<bool()> &done, int milliseconds = 15000);

} // namespace onlinetest
