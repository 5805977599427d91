// The launcher's link dependencies, read from the needed entries of its
// ELF file: the shared settings and the stream drain come without the data
// file's libraries.

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstring>
#include <elf.h>

namespace {

// The libraries an ELF64 file names as needed; none when it is not one.
QStringList neededLibraries(const QByteArray &elf)
{
    QStringList needed;
    if (elf.size() < qsizetype(sizeof(Elf64_Ehdr)) || !elf.startsWith(ELFMAG) || elf[EI_CLASS] != ELFCLASS64)
        return needed;
    Elf64_Ehdr header;
    std::memcpy(&header, elf.constData(), sizeof header);
    const auto section = [&](quint64 index, Elf64_Shdr *out) {
        const quint64 at = header.e_shoff + index * header.e_shentsize;
        if (index >= header.e_shnum || at + sizeof(Elf64_Shdr) > quint64(elf.size()))
            return false;
        std::memcpy(out, elf.constData() + at, sizeof(Elf64_Shdr));
        return true;
    };
    for (quint64 i = 0; i < header.e_shnum; ++i) {
        Elf64_Shdr dynamic;
        Elf64_Shdr strings;
        if (!section(i, &dynamic) || dynamic.sh_type != SHT_DYNAMIC || !section(dynamic.sh_link, &strings))
            continue;
        for (quint64 at = dynamic.sh_offset; at + sizeof(Elf64_Dyn) <= dynamic.sh_offset + dynamic.sh_size
             && at + sizeof(Elf64_Dyn) <= quint64(elf.size());
             at += sizeof(Elf64_Dyn)) {
            Elf64_Dyn entry;
            std::memcpy(&entry, elf.constData() + at, sizeof entry);
            if (entry.d_tag == DT_NULL)
                break;
            const quint64 name = strings.sh_offset + entry.d_un.d_val;
            if (entry.d_tag == DT_NEEDED && name < quint64(elf.size()))
                needed << QString::fromLatin1(elf.constData() + name);
        }
    }
    return needed;
}

} // namespace

TEST(LauncherLibraries, TheLauncherNeedsNeitherQtSqlNorTheDatabaseClient)
{
    QFile launcher(QStringLiteral(FV_LAUNCHER));
    ASSERT_TRUE(launcher.open(QIODevice::ReadOnly)) << FV_LAUNCHER;
    const QStringList needed = neededLibraries(launcher.readAll());
    // Read whole: the libraries it does use are there.
    EXPECT_TRUE(needed.contains(QStringLiteral("libQt6Core.so.6"))) << needed.join(' ').toStdString();
    EXPECT_TRUE(needed.contains(QStringLiteral("libQt6Network.so.6"))) << needed.join(' ').toStdString();
    for (const QString &library : needed) {
        EXPECT_FALSE(library.startsWith(QStringLiteral("libQt6Sql"))) << library.toStdString();
        EXPECT_FALSE(library.startsWith(QStringLiteral("libmariadb"))) << library.toStdString();
        EXPECT_FALSE(library.startsWith(QStringLiteral("libmysql"))) << library.toStdString();
    }
}
