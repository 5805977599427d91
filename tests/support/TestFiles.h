#pragma once

#include <QByteArray>
#include <QString>

namespace testsupport {

// Writes the bytes as the whole file at path, made or emptied first; false
// when the file cannot be opened or not every byte is written.
bool writeFile(const QString &path, const QByteArray &bytes);

} // namespace testsupport
