// Feeds arbitrary bytes to what the programs open: as a data file (the golf
// classes with their checks on load), as each of the two settings files,
// and as the launcher's version file, index and package.
// A data file that loads must save, and what was saved must load again.
// A crash, a sanitizer report, an abort, or passing libFuzzer's memory
// limits is a finding.

#include "TestFiles.h"
#include "golf/shell/ApplicationProperties.h"
#include "golf/shell/ApplicationPropertiesLocal.h"
#include "golf/shell/GolfFile.h"
#include "patcher/Index.h"
#include "patcher/InstallPath.h"
#include "patcher/PatcherStreams.h"
#include "patcher/Update.h"
#include "platform/InstallFolder.h"
#include "platform/SecretSeal.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// A throwaway installation folder and user key, made once for the run.
struct Scratch
{
    Scratch()
    {
        QDir(dir.path()).mkpath(QStringLiteral("Config"));
        platform::InstallFolder::setRoot(dir.path());
        platform::SecretSeal::setKeyFile(dir.filePath(QStringLiteral("seal.key")));
    }

    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("input.glf"));
    const QString saved = dir.filePath(QStringLiteral("saved.glf"));
};

Scratch &scratch()
{
    static Scratch instance;
    return instance;
}

void writeFile(const QString &path, const std::uint8_t *data, std::size_t size)
{
    if (!testsupport::writeFile(
            path, QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)))) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::abort();
    }
}

// `outcome`: that of the last load or save.
[[noreturn]] void finding(const char *what, const golf::GolfFileOutcome &outcome)
{
    std::fprintf(stderr, "%s: %s\n", what, qPrintable(outcome.detail()));
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The settings loaders tell the console what they could not read.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Scratch &s = scratch();
    writeFile(s.input, data, size);
    {
        golf::GolfFile file;
        if (file.load(s.input)) {
            if (const golf::GolfFileOutcome saved = file.save(s.saved); !saved)
                finding("a data file that loaded could not be saved", saved);
            golf::GolfFile again;
            const golf::GolfFileOutcome reloaded = again.load(s.saved);
            if (!reloaded)
                finding("a data file we saved could not be loaded again", reloaded);
            if (again.getTotalCard() != file.getTotalCard())
                finding("a data file we saved loaded with other cards", reloaded);
        }
    }
    writeFile(golf::ApplicationProperties::fileName(), data, size);
    golf::ApplicationProperties().load();
    writeFile(golf::ApplicationPropertiesLocal::fileName(), data, size);
    golf::ApplicationPropertiesLocal().load();

    const QByteArray stream(reinterpret_cast<const char *>(data), qsizetype(size));
    patcher::PatcherStreams::readVersion(stream);
    if (const auto index = patcher::PatcherStreams::readIndex(stream)) {
        // Every chain ends, however its versions lead back.
        for (const auto &version : (*index)->getOldVersions())
            (*index)->getUpdatesSize(*version);
    }
    if (const auto update = patcher::PatcherStreams::readUpdate(stream)) {
        for (const auto &entry : (*update)->getFiles())
            patcher::InstallPath::relative(entry->getLocation());
    }
    return 0;
}
