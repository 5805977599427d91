/*
 * Lets the user pick an image file and decodes it. The proxy decides which rows the dialog lists,
 * chooseFile runs the dialog and returns a path, and openImage turns a path into an image or
 * reports the failure.
 */
#include "golf/ui/pictures/ImageFileChooser.h"

#include "golf/model/ErrorMessage.h"
#include "golf/ui/dialogs/ErrorBox.h"
#include "golf/ui/pictures/ImageFileRules.h"

#include <QFileSystemModel>

namespace golf {

bool ImageFileProxy::filterAcceptsRow(int row, const QModelIndex &parent) const
{
    const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
    if (!files)
        return true;
    const QModelIndex index = files->index(row, 0, parent);
    // Folders pass whatever their name, otherwise the user could not browse into them.
    return files->isDir(index) || ImageFileRules::accepts(files->fileName(index));
}

ImageFileChooser::ImageFileChooser(QWidget *parent)
    : QFileDialog(parent)
{
    // The proxy model works only in Qt's own dialog; a native one would ignore it.
    setOption(QFileDialog::DontUseNativeDialog);
    setFileMode(QFileDialog::ExistingFile);
    setAcceptMode(QFileDialog::AcceptOpen);
    // The pattern matches every name, which leaves the choice of files to the proxy.
    setNameFilter(ImageFileRules::description() + QStringLiteral(" (*)"));
    setProxyModel(new ImageFileProxy(this));
}

QString ImageFileChooser::chooseFile(QWidget *parent)
{
    ImageFileChooser chooser(parent);
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return QString();
    return chooser.selectedFiles().constFirst();
}

std::optional<QImage> ImageFileChooser::openImage(const QString &path, QWidget *frame, const QWidget &over)
{
    ImageFileRules::Loaded loaded = ImageFileRules::load(path);
    // Unreadable and too large files both continue below and give the same message.
    if (loaded.outcome == ImageFileRules::Outcome::Loaded)
        return std::move(loaded.image);
    const QPoint at = over.mapToGlobal(QPoint(0, 0));
    ErrorBox::selectedOption(frame, at.x(), at.y(),
        ErrorMessage(QStringLiteral("File Error"), QStringLiteral("This file cannot be opened")),
        ErrorBox::OK_BOX);
    return std::nullopt;
}

} // namespace golf

#include "moc_ImageFileChooser.cpp"
