// Resident memory of the process before a society is opened, while it is
// open and after it is closed, three times over (from /proc/self/statm),
// first as a close left it before, then with what the reads kept given back
// as File > Close now does. The goal: after every close, within 20 MB of the
// memory before the first open. --society=FILE measures another file.

#include "golf/shell/GolfFile.h"
#include "platform/objstream/RecordArena.h"

#include <QFile>

#include <cstdio>
#include <string_view>

#include <unistd.h>

namespace {

double residentMegabytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? double(fields[1].toLongLong()) * double(::sysconf(_SC_PAGESIZE)) / 1e6 : -1;
}

} // namespace

int main(int argc, char **argv)
{
    QString society = QStringLiteral(FV_SOCIETY_FILE);
    constexpr std::string_view flag = "--society=";
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]).starts_with(flag))
            society = QString::fromLocal8Bit(argv[i] + flag.size());
    }
    const double empty = residentMegabytes();
    std::printf("%s, %.1f MB; resident before any open %.1f MB\n", qPrintable(society),
        double(QFile(society).size()) / 1e6, empty);
    for (const bool giveBack : { false, true }) {
        for (int round = 1; round <= 3; ++round) {
            double open = 0;
            {
                golf::GolfFile file;
                if (const golf::GolfFileOutcome opened = file.load(society); !opened) {
                    std::fprintf(stderr, "cannot load: %s\n", qPrintable(opened.detail()));
                    return 1;
                }
                open = residentMegabytes();
            }
            if (giveBack)
                platform::objstream::giveBackFreeMemory();
            const double closed = residentMegabytes();
            std::printf("%s, open %d: open %.1f MB, closed %.1f MB (%+.1f MB against before any open)\n",
                giveBack ? "given back" : "kept", round, open, closed, closed - empty);
        }
    }
    return 0;
}
