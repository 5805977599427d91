/*
 * Replaces a file's contents with given bytes, failing unless write accepts every one.
 */
#include "TestFiles.h"

#include <QFile>

namespace testsupport {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace testsupport
