/*
 * Lets the user search the course database by name and country, pick a hit and download that
 * course for the open file. doSearch and download_actionPerformed put the dialog into its waiting
 * state and start the work; its signals lead to searchEnded or downloadEnded, and endWait restores
 * the controls. rows holds the hits of the last successful search, and a selected table row is
 * used as an index into it. A finished download goes on to CourseDownloaded::courseSaved, and the
 * dialog accepts itself only when that returns true.
 */
#include "golf/online/CourseDownloadSearch.h"

#include "golf/model/ErrorMessage.h"
#include "golf/model/StandardCountryList.h"
#include "golf/online/CourseDatabaseWork.h"
#include "golf/online/CourseDownloaded.h"
#include "golf/online/MyTableModel.h"
#include "golf/online/OnlineLog.h"
#include "golf/online/StandardCourseDownloadTable.h"
#include "golf/shell/CourseSearchCondition.h"
#include "golf/shell/CourseValueChecks.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/dialogs/ErrorBox.h"
#include "golf/ui/dialogs/StandardFramePanel.h"
#include "golf/ui/dialogs/StandardPanel.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardComboBox.h"
#include "golf/ui/widgets/StandardLabel.h"
#include "golf/ui/widgets/StandardSmallButton.h"
#include "golf/ui/widgets/StandardTable.h"
#include "golf/ui/widgets/StandardTextField.h"
#include "platform/InstallationSettings.h"

#include <QDebug>
#include <QEvent>
#include <QItemSelectionModel>
#include <QLocale>

#include <exception>

namespace golf {

static_assert(CourseValueChecks::TeeColours == StandardApplicationSkin::TEECOLOURS,
    "a downloaded card's tee colour is one of the skin's");

namespace {

const QColor hintColour(128, 128, 128);

} // namespace

// Doubles as a marker: the focus handlers and doSearch compare the field's text with it to tell an
// untouched field from a typed name.
const QString CourseDownloadSearch::HINT = QStringLiteral("Enter course name (at least 3 letters)");

CourseDownloadSearch::CourseDownloadSearch(QWidget *frame, int x, int y, GolfFilePtr file)
    : StandardDialog(
        frame, QStringLiteral("Download Course Details"), Modality::Modal, QStringLiteral("CourseDownload"))
    , work(new CourseDatabaseWork(this))
    , currentFile(std::move(file))
{
    try {
        jbInit();
    } catch (const std::exception &failure) {
        qCWarning(onlineLog).noquote() << "Download Course Details:" << failure.what();
    }
    setBackgroundImage(StandardApplicationSkin::DIALOGDEFAULTBACKGROUND());
    setBounds(x + 40, y + 40, 0, 0);
}

CourseDownloadSearch::~CourseDownloadSearch() = default;

void CourseDownloadSearch::jbInit()
{
    outerPanel = new StandardFramePanel(this);
    outerPanel->setGeometry(0, 0, 590, 455);
    searchPanel = new StandardPanel(outerPanel);
    searchPanel->setBounds(5, 5, 580, 30);
    searchLab = new StandardLabel(QStringLiteral("Course Name"), searchPanel);
    searchLab->setBounds(5, 7, 80, 17);
    search = new StandardTextField(searchPanel);
    search->setBounds(88, 5, 252, 20);
    search->setText(HINT);
    QPalette hint = search->palette();
    hint.setColor(QPalette::Text, hintColour);
    search->setPalette(hint);
    country = new StandardComboBox(searchPanel);
    country->setBounds(345, 5, 155, 20);
    country->setEditable(false);
    go = new StandardSmallButton(QStringLiteral("Search"), searchPanel);
    go->setGeometry(505, 5, 70, StandardSmallButton::HEIGHT);

    const StandardCountryList &list = Address::CountriesList();
    // A default-constructed Address supplies the country to preselect; when the list lacks it,
    // chosen stays 0 and the first entry is shown.
    const QString own = Address().getCountryID();
    int chosen = 0;
    for (int i = 0; i < list.getCountries().size(); ++i) {
        const StandardCountry &entry = list.getCountries().at(i);
        country->addItem(entry.getCountryName());
        // Filled in step with the combo box, so that a combo index is also an index into
        // countryIDs.
        countryIDs.append(entry.getCountryID());
        if (entry.getCountryID() == own && chosen == 0)
            chosen = i;
    }
    // For an empty list, index -1 leaves nothing selected, which selectedCountryName turns into a
    // null name.
    country->setCurrentIndex(countryIDs.isEmpty() ? -1 : chosen);

    table = new StandardCourseDownloadTable(outerPanel);
    table->move(10, 45);

    download = new StandardButton(QStringLiteral("Download"), this);
    download->setBounds(260, 465, 70, StandardButton::HEIGHT);
    download->setEnabled(false);
    waitLine = new StandardLabel(this);
    waitLine->setBounds(10, 469, 240, 17);
    waitLine->hide();
    waitCancel = new StandardButton(QStringLiteral("Cancel"), this);
    waitCancel->setBounds(340, 465, 70, StandardButton::HEIGHT);
    waitCancel->hide();

    // Enter in the name field is the search's own; no button is the
    // dialog's default.
    for (QPushButton *button : { static_cast<QPushButton *>(go), static_cast<QPushButton *>(download),
             static_cast<QPushButton *>(waitCancel) })
        button->setAutoDefault(false);
    search->installEventFilter(this);
    connect(go, &QPushButton::clicked, this, &CourseDownloadSearch::search_actionPerformed);
    connect(download, &QPushButton::clicked, this, &CourseDownloadSearch::download_actionPerformed);
    connect(search, &StandardTextField::focusLost, this, &CourseDownloadSearch::search_focusLost);
    // animateClick does nothing on a disabled button, so Enter cannot start a second search while
    // showWait has the button switched off.
    connect(search, &QLineEdit::returnPressed, go, [this] { go->animateClick(); });
    connect(table->getTable()->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &CourseDownloadSearch::lineSelected);
    connect(waitCancel, &QPushButton::clicked, this, &CourseDownloadSearch::waitCancel_actionPerformed);
    connect(work, &CourseDatabaseWork::searched, this, &CourseDownloadSearch::searchEnded);
    connect(work, &CourseDatabaseWork::downloaded, this, &CourseDownloadSearch::downloadEnded);
    // ended also follows a cancel, which delivers no outcome, so this connection is what restores
    // the controls then.
    connect(work, &CourseDatabaseWork::ended, this, &CourseDownloadSearch::endWait);
}

bool CourseDownloadSearch::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == search && event->type() == QEvent::FocusIn)
        search_focusGained();
    // The focus event is only observed here; whether it is filtered out is left to the base class.
    return StandardDialog::eventFilter(watched, event);
}

void CourseDownloadSearch::search_focusGained()
{
    // The ordinary colour is set on every focus, but the text is cleared only if it is still the
    // hint, so a typed name survives a return to the field.
    QPalette ordinary = search->palette();
    ordinary.setColor(QPalette::Text, StandardApplicationSkin::TABLEFOREGROUNDCOLOR);
    search->setPalette(ordinary);
    if (search->text() == HINT)
        search->clear();
}

void CourseDownloadSearch::search_focusLost()
{
    QPalette look = search->palette();
    // Left empty, the field shows the grey hint again; any other text, even spaces, keeps the
    // ordinary colour.
    if (search->text().isEmpty()) {
        search->setText(HINT);
        look.setColor(QPalette::Text, hintColour);
    } else {
        look.setColor(QPalette::Text, StandardApplicationSkin::TABLEFOREGROUNDCOLOR);
    }
    search->setPalette(look);
}

void CourseDownloadSearch::search_actionPerformed()
{
    doSearch();
}

QString CourseDownloadSearch::selectedCountryName() const
{
    const int index = country ? country->currentIndex() : -1;
    if (index < 0 || index >= countryIDs.size())
        return QString();
    // The search condition gets Qt's English territory name, not the localized one in the combo
    // box: for a German user the box may show Deutschland, while the code DE gives Germany here.
    return QLocale::territoryToString(QLocale::codeToTerritory(countryIDs.at(index)));
}

CourseSearchCondition CourseDownloadSearch::searchString() const
{
    return CourseSearchCondition(search ? search->text() : QString(), selectedCountryName());
}

bool CourseDownloadSearch::isWaiting() const
{
    return work->isRunning();
}

void CourseDownloadSearch::doSearch()
{
    if (!CourseSearchCondition::startsSearch(search->text(), HINT))
        return;
    showWait(QStringLiteral("Searching the course database..."));
    work->search(platform::InstallationSettings::load(), searchString());
}

void CourseDownloadSearch::searchEnded(const CourseSearchOutcome &outcome)
{
    // The database's own reason goes to the log; the user sees the
    // connection message.
    if (outcome.outcome != CourseExchange::Done)
        qCWarning(onlineLog).noquote() << "The course database search failed:" << outcome.detail;
    searchCompleted(outcome.outcome == CourseExchange::Done, outcome.hits);
}

void CourseDownloadSearch::searchCompleted(bool ok, const std::vector<CourseDatabase::Hit> &hits)
{
    // ended is emitted only after this handler returns, so the wait is taken down here first;
    // otherwise it would still show behind an error box. The second endWait does no harm, as it
    // merely sets the same states again.
    endWait();
    ++searchesEnded;
    if (!ok) {
        showConnectionError();
        // A failed search leaves the previous rows and the table as they were.
        return;
    }
    // rows is replaced before the table is filled, so that a selection change during setList is
    // checked against the new hits.
    rows = CourseSearchRow::of(hits, currentFile.get());
    table->setList(rows, currentFile);
    // Qt does not emit selectionChanged when a model is reset, so the button's state is worked out
    // here rather than left to the signal.
    lineSelected();
}

// getCourses, getNames and getSelectable each walk rows in order, so one index means the same hit
// in all three.
std::vector<qint32> CourseDownloadSearch::getCourses() const
{
    std::vector<qint32> courses;
    for (const CourseSearchRow &row : rows)
        courses.push_back(row.hit.courseId);
    return courses;
}

QStringList CourseDownloadSearch::getNames() const
{
    QStringList names;
    for (const CourseSearchRow &row : rows)
        names.append(row.hit.name);
    return names;
}

std::vector<bool> CourseDownloadSearch::getSelectable() const
{
    std::vector<bool> selectable;
    for (const CourseSearchRow &row : rows)
        selectable.push_back(row.selectable);
    return selectable;
}

int CourseDownloadSearch::selectedRow() const
{
    const QModelIndexList selected = table->getTable()->selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void CourseDownloadSearch::lineSelected()
{
    const int row = selectedRow();
    // The sign is tested before the cast, since -1 as std::size_t would be a huge number. With
    // three hits, rows 0 to 2 can enable the button if selectable; -1 and 3 cannot.
    download->setEnabled(
        !isWaiting() && row >= 0 && std::size_t(row) < rows.size() && rows[std::size_t(row)].selectable);
}

void CourseDownloadSearch::download_actionPerformed()
{
    const int row = selectedRow();
    if (row < 0 || std::size_t(row) >= rows.size() || !rows[std::size_t(row)].selectable)
        return;
    showWait(QStringLiteral("Downloading the course..."));
    work->download(platform::InstallationSettings::load(), rows[std::size_t(row)].hit.courseId);
}

void CourseDownloadSearch::downloadEnded(const CourseDownloadOutcome &outcome)
{
    endWait();
    switch (outcome.outcome) {
    case CourseExchange::Failed:
        qCWarning(onlineLog).noquote() << "The course download failed:" << outcome.detail;
        showConnectionError();
        return;
    case CourseExchange::Unusable:
        // A hostile value in the course: nothing is offered for adding.
        qCWarning(onlineLog).noquote() << "The downloaded course cannot be used:" << outcome.logged;
        ErrorBox::selectedOption(this, x(), y(),
            ErrorMessage(QStringLiteral("Course Not Downloaded"),
                QStringLiteral("The course stored in the Fairvale Course Database cannot be used: ")
                    + outcome.detail + QStringLiteral(".")),
            ErrorBox::OK_BOX);
        return;
    case CourseExchange::Done:
        break;
    }
    // Cards left out do not stop the download: they are named in one box, and the remaining cards
    // go on to courseSaved.
    if (!outcome.leftOut.empty()) {
        QStringList shown;
        for (const CourseDatabase::LeftOutCard &card : outcome.leftOut) {
            qCWarning(onlineLog).noquote() << "A downloaded course card was left out:" << card.logged;
            shown.append(card.shown);
        }
        // One card gets a sentence without a number; for three, %1 becomes 3 and their reasons
        // follow, separated by semicolons.
        const bool one = shown.size() == 1;
        ErrorBox::selectedOption(this, x(), y(),
            ErrorMessage(QStringLiteral("Course Cards Left Out"),
                (one ? QStringLiteral("A course card stored in the Fairvale Course Database cannot be used "
                                      "and is left out: ")
                     : QStringLiteral("%1 course cards stored in the Fairvale Course Database cannot be "
                                      "used and are left out: ")
                            .arg(shown.size()))
                    + shown.join(QStringLiteral("; ")) + QStringLiteral(".")),
            ErrorBox::OK_BOX);
    }
    // When courseSaved returns false the dialog stays open with its hits, so another course can be
    // chosen.
    if (CourseDownloaded::courseSaved(frame, x(), y(), currentFile, outcome.course, outcome.cards))
        accept();
}

void CourseDownloadSearch::waitCancel_actionPerformed()
{
    // No endWait is needed here, because cancelling a running exchange emits ended, which is
    // connected to it.
    work->cancel();
}

void CourseDownloadSearch::showWait(const QString &text)
{
    waitLine->setText(text);
    waitLine->show();
    waitCancel->show();
    // With both buttons off, the screen cannot start another exchange while one is running; Cancel
    // is the way out.
    go->setEnabled(false);
    download->setEnabled(false);
}

void CourseDownloadSearch::endWait()
{
    waitLine->hide();
    waitCancel->hide();
    go->setEnabled(true);
    // The search button can be enabled outright, but Download depends on the selected row, so
    // lineSelected decides.
    lineSelected();
}

void CourseDownloadSearch::showConnectionError()
{
    ErrorBox::selectedOption(this, x(), y(),
        ErrorMessage(QStringLiteral("Internet Connection Error"),
            QStringLiteral("This application cannot connect to the internet. This is probably due to your "
                           "computer not being connected to the internet or a firewall problem.")),
        ErrorBox::OK_BOX);
}

} // namespace golf

#include "moc_CourseDownloadSearch.cpp"
