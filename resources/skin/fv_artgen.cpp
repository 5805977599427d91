// Renders the skin images into a folder; with a second argument also writes a contact sheet.
// "fv_artgen --table" prints the table of files for the folder's README.
#include "ContactSheet.h"
#include "SkinCatalogue.h"
#include "SkinWriter.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QTextStream>

using namespace golf::art;

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        err << "usage: fv_artgen SKIN_FOLDER [CONTACT_SHEET.png] | fv_artgen --table\n";
        return 2;
    }
    if (args[1] == QLatin1String("--table")) {
        QTextStream out(stdout);
        out << "| file | size | what it shows |\n|---|---|---|\n";
        for (const SkinImage &image : SkinCatalogue::all())
            out << "| " << image.fileName << " | " << image.size.width() << " x " << image.size.height()
                << " | " << image.shows << " |\n";
        return 0;
    }
    // The pictures are drawn in DejaVu Sans, so every machine renders the same files.
    for (const char *file : { "DejaVuSans.ttf", "DejaVuSans-Bold.ttf" }) {
        const QString path = QStringLiteral("/usr/share/fonts/truetype/dejavu/") + QLatin1String(file);
        if (QFile::exists(path))
            QFontDatabase::addApplicationFont(path);
    }
    if (!QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")))
        err << "fv_artgen: DejaVu Sans is not installed; text falls back to another font\n";

    const QList<SkinImage> images = SkinCatalogue::all();
    const QStringList failed = SkinWriter(args[1]).writeAll(images);
    for (const QString &name : failed)
        err << "fv_artgen: cannot write " << name << " into " << args[1] << "\n";
    if (!failed.isEmpty())
        return 1;
    if (args.size() > 2 && !ContactSheet::build(images, args[1]).save(args[2], "PNG")) {
        err << "fv_artgen: cannot write the contact sheet " << args[2] << "\n";
        return 1;
    }
    return 0;
}
