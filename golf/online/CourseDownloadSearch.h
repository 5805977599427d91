#pragma once

#include "golf/online/CourseDatabaseWork.h"
#include "golf/online/CourseSearchRow.h"
#include "golf/shell/CourseDatabase.h"
#include "golf/ui/dialogs/StandardDialog.h"
#include "platform/Children.h"

#include <QStringList>

#include <vector>

class QItemSelection;

namespace golf {

class CourseSearchCondition;
class StandardButton;
class StandardComboBox;
class StandardCourseDownloadTable;
class StandardFramePanel;
class StandardLabel;
class StandardPanel;
class StandardSmallButton;
class StandardTextField;

// "Download Course Details": looks up courses of the online course database
// by name and country, lists up to 50 hits, and downloads the selected one
// into the downloaded-course dialog, which may add it to the open file.
// Each exchange runs away from the user-interface thread while a wait line
// with "Cancel" shows and the dialog keeps responding.
class CourseDownloadSearch : public StandardDialog
{
    Q_OBJECT
public:
    static const QString HINT;

    CourseDownloadSearch(QWidget *frame, int x, int y, GolfFilePtr currentFile);
    ~CourseDownloadSearch() override;

    // The condition for the field's text and the selected country.
    CourseSearchCondition searchString() const;
    // The English name of the selected country, as the database holds it.
    QString selectedCountryName() const;

    // Of the hits of the last completed search, in order: the course ids,
    // the displayed names and whether each can be downloaded.
    std::vector<qint32> getCourses() const;
    QStringList getNames() const;
    std::vector<bool> getSelectable() const;
    bool isWaiting() const;
    // Searches that have ended, with hits or with the failure shown.
    int getSearchesEnded() const { return searchesEnded; }
    // A search's outcome, on the user-interface thread: the hits listed, or
    // the failure shown.
    void searchCompleted(bool ok, const std::vector<CourseDatabase::Hit> &hits);

public slots:
    void search_focusLost();
    void search_focusGained();
    void search_actionPerformed();
    void lineSelected();
    void download_actionPerformed();
    void doSearch();
    // The wait line's "Cancel": stops waiting for the database at once.
    void waitCancel_actionPerformed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend struct platform::Children<CourseDownloadSearch>;

    void jbInit();
    void showWait(const QString &text);
    void endWait();
    void searchEnded(const CourseSearchOutcome &outcome);
    void downloadEnded(const CourseDownloadOutcome &outcome);
    void showConnectionError();
    int selectedRow() const;

    StandardSmallButton *go = nullptr;
    StandardFramePanel *outerPanel = nullptr;
    StandardPanel *searchPanel = nullptr;
    StandardLabel *searchLab = nullptr;
    StandardTextField *search = nullptr;
    StandardComboBox *country = nullptr;
    StandardButton *download = nullptr;
    StandardCourseDownloadTable *table = nullptr;
    StandardLabel *waitLine = nullptr;
    StandardButton *waitCancel = nullptr;
    CourseDatabaseWork *work = nullptr;
    QStringList countryIDs;
    int searchesEnded = 0;
    std::vector<CourseSearchRow> rows;
    GolfFilePtr currentFile;
};

} // namespace golf
