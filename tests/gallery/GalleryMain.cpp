// The screen gallery: builds every registered item, shows it offscreen,
// paints it and writes one PNG each.
//     fairvale_gallery OUTPUT-FOLDER INSTALLATION-FOLDER
// The installation folder's Default/ gives the skin's images; without it
// every item must still build and paint.

#include "Gallery.h"

#include "platform/InstallFolder.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QImage>
#include <QPixmap>

#include <cstdio>
#include <exception>

namespace {

// Empty when the item was built, shown and painted; the reason otherwise.
QString paintItem(const gallery::Item &item, const QDir &out)
{
    std::unique_ptr<QWidget> widget;
    try {
        widget = item.build();
    } catch (const std::exception &e) {
        return QStringLiteral("build threw: %1").arg(QString::fromLocal8Bit(e.what()));
    }
    if (!widget)
        return QStringLiteral("build gave no widget");
    widget->show();
    QApplication::processEvents();
    const QPixmap picture = widget->grab();
    widget->close();
    widget.reset();
    QApplication::processEvents();
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0)
        return QStringLiteral("painted nothing");
    const QString file = out.filePath(item.name + QStringLiteral(".png"));
    if (!picture.toImage().save(file, "PNG"))
        return QStringLiteral("cannot write %1").arg(file);
    if (QImage(file).size() != picture.size())
        return QStringLiteral("%1 does not read back").arg(file);
    return QString();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Far from every window, so no item starts under the mouse.
    QCursor::setPos(10000, 10000);
    const QStringList args = QApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: fairvale_gallery OUTPUT-FOLDER INSTALLATION-FOLDER\n");
        return 2;
    }
    platform::InstallFolder::setRoot(args.at(2));
    QDir out(args.at(1));
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(args.at(1)));
        return 2;
    }

    int failures = 0;
    for (const gallery::Item &item : gallery::items()) {
        const QString failure = paintItem(item, out);
        if (failure.isEmpty()) {
            std::printf("painted %s\n", qPrintable(item.name));
        } else {
            std::fprintf(stderr, "FAILED %s: %s\n", qPrintable(item.name), qPrintable(failure));
            ++failures;
        }
    }
    if (gallery::items().empty()) {
        std::fprintf(stderr, "the gallery has no items\n");
        return 1;
    }
    std::printf("%zu items, %d failed, written to %s\n", gallery::items().size(), failures,
        qPrintable(out.absolutePath()));
    return failures == 0 ? 0 : 1;
}
