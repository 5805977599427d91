#pragma once

#include "golf/ui/dialogs/StandardDialog.h"
#include "platform/Children.h"

#include <QAbstractTableModel>

namespace golf {

class StandardButton;
class StandardTable;

// The courses of the file, one row each, for the course table.
class CoursesViewTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit CoursesViewTableModel(GolfFilePtr file, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    GolfFilePtr file;
};

// "View Courses": the course table; "View Course" opens the chosen row's
// course read-only.
class CoursesView : public StandardDialog
{
    Q_OBJECT
public:
    CoursesView(QWidget *frame, const QString &title, int x, int y, GolfFilePtr file);

public slots:
    void viewCourse_actionPerformed();

private:
    friend struct platform::Children<CoursesView>;

    StandardTable *table;
    StandardButton *viewCourse;
};

} // namespace golf
