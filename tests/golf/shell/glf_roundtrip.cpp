// glf_roundtrip IN OUT: loads a data file and saves it again under another
// name, offering nothing to the course database. Exits non-zero, with the
// reason on the error output, when either step fails.

#include "golf/shell/GolfFile.h"

#include <QString>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: glf_roundtrip IN OUT\n");
        return 2;
    }
    const QString in = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    golf::GolfFile file;
    if (const golf::GolfFileOutcome loaded = file.load(in); !loaded) {
        std::fprintf(stderr, "cannot load %s: %s\n", argv[1], qPrintable(loaded.detail()));
        return 1;
    }
    if (const golf::GolfFileOutcome saved = file.save(out); !saved) {
        std::fprintf(
            stderr, "cannot save %s: %s\n", qPrintable(file.getFileName()), qPrintable(saved.detail()));
        return 1;
    }
    // The save puts the name right (Club.2006 becomes Club.glf).
    if (file.getFileName() != out)
        std::printf("saved as %s\n", qPrintable(file.getFileName()));
    return 0;
}
