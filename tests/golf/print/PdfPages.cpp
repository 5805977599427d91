/*
 * Reads printed PDF files back through the command-line tools pdfinfo and pdftoppm, so tests judge
 * the file itself. A tool that is absent, fails or overruns its time yields an empty list or a
 * null image.
 */
#include "PdfPages.h"

#include <QColor>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdlib>

namespace printtest {

namespace {

QByteArray run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Also false when the program could not be started; the wait ends after 30 seconds.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

} // namespace

std::vector<QSizeF> pdfPageSizes(const QString &pdf)
{
    // Given a page range, pdfinfo prints a size line per page, here up to page 1000.
    const QString info = QString::fromUtf8(run(QStringLiteral("pdfinfo"),
        { QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1000"), pdf }));
    std::vector<QSizeF> sizes;
    static const QRegularExpression line(QStringLiteral(R"(Page\s+\d+ size:\s+([\d.]+) x ([\d.]+) pts)"));
    auto matches = line.globalMatch(info);
    while (matches.hasNext()) {
        const auto match = matches.next();
        sizes.emplace_back(match.captured(1).toDouble(), match.captured(2).toDouble());
    }
    return sizes;
}

QImage renderPdfPage(const QString &pdf, int page, int dpi)
{
    // The folder goes when the function returns; the image has been read into memory by then.
    QTemporaryDir dir;
    const QString stem = dir.filePath(QStringLiteral("page"));
    const QString number = QString::number(page);
    run(QStringLiteral("pdftoppm"),
        { QStringLiteral("-f"), number, QStringLiteral("-l"), number, QStringLiteral("-r"),
            QString::number(dpi), QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, stem });
    return QImage(stem + QStringLiteral(".png"));
}

bool near(QRgb colour, const QColor &expected, int tolerance)
{
    // Alpha is ignored. With a tolerance of 24, a channel of 231 matches 255 and 230 does not.
    return std::abs(qRed(colour) - expected.red()) <= tolerance
        && std::abs(qGreen(colour) - expected.green()) <= tolerance
        && std::abs(qBlue(colour) - expected.blue()) <= tolerance;
}

} // namespace printtest
