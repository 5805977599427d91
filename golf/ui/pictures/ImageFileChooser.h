#pragma once

#include <QFileDialog>
#include <QImage>
#include <QSortFilterProxyModel>

#include <optional>

namespace golf {

// The chooser's view of a folder: folders and the image files accepted. A
// name filter alone would compare extensions case-sensitively here.
class ImageFileProxy : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override;
};

// The file-open chooser of "Change Image": it lists folders and the files
// ImageFileRules accepts (".gif" and ".jpg" in any letter case).
class ImageFileChooser : public QFileDialog
{
    Q_OBJECT

public:
    explicit ImageFileChooser(QWidget *parent = nullptr);

    // Shows the chooser; the chosen file, or "" when cancelled.
    static QString chooseFile(QWidget *parent);

    // The image of the file at `path`; when it cannot be opened, "File
    // Error" over `frame` at the top left of `over`, and nothing.
    static std::optional<QImage> openImage(const QString &path, QWidget *frame, const QWidget &over);
};

} // namespace golf
