#include "golf/window/MainAppWindow.h"

#include "golf/competitions/CompetitionAmend.h"
#include "golf/competitions/CompetitionCurrentStanding.h"
#include "golf/competitions/CompetitionDelete.h"
#include "golf/competitions/CompetitionNew.h"
#include "golf/competitions/CompetitionScoreCardAmend.h"
#include "golf/competitions/CompetitionScoreCardDelete.h"
#include "golf/competitions/CompetitionScoreCardView.h"
#include "golf/competitions/CompetitionView.h"
#include "golf/competitions/CompetitionsView.h"
#include "golf/competitions/StandardCompetition.h"
#include "golf/competitions/matchplay/MatchPlayCompetitionAmend.h"
#include "golf/competitions/matchplay/MatchPlayCompetitionDelete.h"
#include "golf/competitions/matchplay/MatchPlayCompetitionEnter.h"
#include "golf/competitions/matchplay/MatchPlayCompetitionNew.h"
#include "golf/competitions/matchplay/MatchPlayCompetitionView.h"
#include "golf/model/ErrorMessage.h"
#include "golf/model/GolfCard.h"
#include "golf/model/GolfCompetition.h"
#include "golf/model/GolfMatchPlayCompetition.h"
#include "golf/model/GolfMatchPlayCompetitionList.h"
#include "golf/model/GolfPlayer.h"
#include "golf/model/GolfPlayerList.h"
#include "golf/online/AmendWebSite.h"
#include "golf/online/CourseDownloadSearch.h"
#include "golf/online/CreateWebSite.h"
#include "golf/screens/cards/CardDisplay.h"
#include "golf/screens/cards/CardView.h"
#include "golf/screens/cards/PracticeCardAmend.h"
#include "golf/screens/cards/PracticeCardDelete.h"
#include "golf/screens/cards/PracticeCardNew.h"
#include "golf/screens/courses/CourseAmend.h"
#include "golf/screens/courses/CourseCardAmend.h"
#include "golf/screens/courses/CourseCardDelete.h"
#include "golf/screens/courses/CourseCardDialog.h"
#include "golf/screens/courses/CourseCardView.h"
#include "golf/screens/courses/CourseDelete.h"
#include "golf/screens/courses/CourseNew.h"
#include "golf/screens/courses/CourseView.h"
#include "golf/screens/courses/CoursesView.h"
#include "golf/screens/players/PlayerAmend.h"
#include "golf/screens/players/PlayerAmendHandicap.h"
#include "golf/screens/players/PlayerDelete.h"
#include "golf/screens/players/PlayerDisplay.h"
#include "golf/screens/players/PlayerNew.h"
#include "golf/screens/players/PlayerView.h"
#include "golf/shell/ApplicationProperties.h"
#include "golf/shell/CourseUpload.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/dialogs/ErrorBox.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/tree/StandardTree.h"
#include "golf/ui/widgets/BusyCursor.h"
#include "golf/ui/widgets/StandardLabel.h"
#include "golf/ui/widgets/StandardTabbedPane.h"
#include "golf/window/About.h"
#include "golf/window/ApplicationPropertiesAmend.h"
#include "golf/window/CardPopupRouting.h"
#include "golf/window/DatabaseEULA.h"
#include "golf/window/FairvaleHelp.h"
#include "golf/window/GolfTreeBuilder.h"
#include "golf/window/LocationAmend.h"
#include "golf/window/MainWindowLayout.h"
#include "golf/window/PopupMenuRules.h"
#include "golf/window/StandardMenu.h"
#include "golf/window/StandardMenuItem.h"
#include "golf/window/TreeRefresh.h"
#include "golf/window/VersionFile.h"
#include "golf/window/WindowMenuRules.h"
#include "platform/InstallationSettings.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressDialog>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QThread>

namespace golf {

namespace {

using Skin = StandardApplicationSkin;

// The file's knock-outs exist: a dialog over one of them has something to show.
bool hasMatchPlay(MainAppWindow &window)
{
    const GolfFilePtr &file = window.getCurrentFile();
    return file && file->getMatchPlayCompetitionList()->size() > 0;
}

QString commandTitle(MenuEntry entry)
{
    return CommandTable::find(entry)->title;
}

} // namespace

const std::map<MenuEntry, MainAppWindow::Opener> &MainAppWindow::dialogOpeners()
{
    static const std::map<MenuEntry, Opener> openers {
        { MenuEntry::inetOptions,
            [](MainAppWindow &window, int x, int y) {
                ApplicationPropertiesAmend dialog(&window, x, y);
                dialog.exec();
            } },
        { MenuEntry::prefferenceOptions,
            [](MainAppWindow &window, int x, int y) {
                LocationAmend dialog(&window, x, y);
                dialog.exec();
            } },
        { MenuEntry::jMenuHelpAbout,
            [](MainAppWindow &window, int x, int y) {
                About dialog(&window, x, y, *window.appPropertiesLocal->getMainAppProps());
                dialog.exec();
            } },
        { MenuEntry::CompetitionsView,
            [](MainAppWindow &window, int x, int y) {
                if (!window.getCurrentFile())
                    return;
                CompetitionsView dialog(&window, commandTitle(MenuEntry::CompetitionsView),
                    StandardDialog::Modality::Modal, x, y, window.getCurrentFile());
                dialog.exec();
            } },
        { MenuEntry::coursesView,
            [](MainAppWindow &window, int x, int y) {
                CoursesView dialog(&window, CommandTable::find(MenuEntry::coursesView)->title, x, y,
                    window.getCurrentFile());
                dialog.exec();
            } },
        { MenuEntry::jMenuItem8,
            [](MainAppWindow &window, int x, int y) {
                CourseNew dialog(
                    &window, CommandTable::find(MenuEntry::jMenuItem8)->title, x, y, window.getCurrentFile());
                dialog.exec();
            } },
        { MenuEntry::jMenuItem44,
            [](MainAppWindow &window, int x, int y) {
                CourseAmend dialog(&window, CommandTable::find(MenuEntry::jMenuItem44)->title, x, y, nullptr,
                    window.getCurrentFile());
                dialog.exec();
            } },
        { MenuEntry::jMenuItem45,
            [](MainAppWindow &window, int x, int y) {
                CourseDelete dialog(&window, CommandTable::find(MenuEntry::jMenuItem45)->title, x, y,
                    window.getCurrentFile(), nullptr);
                dialog.exec();
            } },
        { MenuEntry::playersView,
            [](MainAppWindow &window, int x, int y) {
                PlayerView dialog(&window, x, y, window.getCurrentFile());
                dialog.exec();
            } },
        { MenuEntry::playerNew,
            [](MainAppWindow &window, int x, int y) {
                PlayerNew dialog(&window, QStringLiteral("New Player"), StandardDialog::Modality::Modal, x, y,
                    window.getCurrentFile()->getPlayerList());
                dialog.exec();
            } },
        { MenuEntry::playerAmend,
            [](MainAppWindow &window, int x, int y) {
                PlayerAmend dialog(&window, QStringLiteral("Amend Player"), StandardDialog::Modality::Modal,
                    x, y, window.getCurrentFile(), nullptr);
                dialog.exec();
            } },
        { MenuEntry::playerDelete,
            [](MainAppWindow &window, int x, int y) {
                PlayerDelete dialog(&window, QStringLiteral("Delete Player"), StandardDialog::Modality::Modal,
                    x, y, window.getCurrentFile(), nullptr);
                dialog.exec();
            } },
        { MenuEntry::playerHandicapAmend,
            [](MainAppWindow &window, int x, int y) {
                PlayerAmendHandicap dialog(&window, QStringLiteral("Amend Player Handicap"),
                    StandardDialog::Modality::Modal, x, y, window.getCurrentFile(), nullptr);
                dialog.exec();
            } },
        { MenuEntry::practiceNew,
            [](MainAppWindow &window, int x, int y) {
                PracticeCardNew dialog(&window, x, y, window.getCurrentFile());
                dialog.exec();
            } },
        { MenuEntry::practiceAmend,
            [](MainAppWindow &window, int x, int y) {
                PracticeCardAmend dialog(&window, x, y, window.getCurrentFile());
                dialog.exec();
            } },
        { MenuEntry::practiceDelete,
            [](MainAppWindow &window, int x, int y) {
                PracticeCardDelete dialog(&window, x, y, window.getCurrentFile());
                dialog.exec();
            } },
        { MenuEntry::courseDownload,
            [](MainAppWindow &window, int x, int y) {
                CourseDownloadSearch dialog(&window, x, y, window.getCurrentFile());
                dialog.exec();
            } },
        { MenuEntry::websiteAmend,
            [](MainAppWindow &window, int x, int y) {
                if (!window.getCurrentFile())
                    return;
                AmendWebSite dialog(&window, CommandTable::find(MenuEntry::websiteAmend)->title,
                    StandardDialog::Modality::Modal, x, y, window.getCurrentFile());
                dialog.exec();
            } },
        { MenuEntry::CardsView,
            [](MainAppWindow &window, int x, int y) {
                CardView dialog(&window, QStringLiteral("Find Cards"), StandardDialog::Modality::Modal, x, y,
                    window.getCurrentFile());
                dialog.exec();
            } },
        { MenuEntry::websiteCreateWebsite,
            [](MainAppWindow &window, int x, int y) {
                CreateWebSite dialog(&window, QStringLiteral("Create Website"),
                    StandardDialog::Modality::Modal, x, y, window.getCurrentFile());
                dialog.exec();
            } },
        { MenuEntry::competitionStrokeNew,
            [](MainAppWindow &window, int x, int y) {
                CompetitionNew dialog(&window, CommandTable::find(MenuEntry::competitionStrokeNew)->title,
                    StandardDialog::Modality::Modal, x, y, window.getCurrentFile());
                dialog.exec();
            } },
        { MenuEntry::competitionStrokeAmend,
            [](MainAppWindow &window, int x, int y) {
                CompetitionAmend dialog(&window, CommandTable::find(MenuEntry::competitionStrokeAmend)->title,
                    StandardDialog::Modality::Modal, x, y, window.getCurrentFile(), nullptr);
                dialog.exec();
            } },
        { MenuEntry::competitionStrokeDelete,
            [](MainAppWindow &window, int x, int y) {
                CompetitionDelete dialog(&window,
                    CommandTable::find(MenuEntry::competitionStrokeDelete)->title,
                    StandardDialog::Modality::Modal, x, y, window.getCurrentFile(), nullptr);
                dialog.exec();
            } },
        { MenuEntry::competitionStrokeAdmin,
            [](MainAppWindow &window, int x, int y) {
                if (!window.getCurrentFile())
                    return;
                CompetitionCurrentStanding dialog(&window, x, y, window.getCurrentFile(), nullptr);
                dialog.exec();
            } },
        { MenuEntry::competitionsMatchNew,
            [](MainAppWindow &window, int x, int y) {
                MatchPlayCompetitionNew dialog(
                    &window, commandTitle(MenuEntry::competitionsMatchNew), x, y, window.getCurrentFile());
                dialog.exec();
            } },
        { MenuEntry::competitionsMatchAmend,
            [](MainAppWindow &window, int x, int y) {
                if (!hasMatchPlay(window))
                    return;
                MatchPlayCompetitionAmend dialog(&window, commandTitle(MenuEntry::competitionsMatchAmend), x,
                    y, window.getCurrentFile(), nullptr);
                dialog.exec();
            } },
        { MenuEntry::competitionsMatchDelete,
            [](MainAppWindow &window, int x, int y) {
                if (!hasMatchPlay(window))
                    return;
                MatchPlayCompetitionDelete dialog(&window, commandTitle(MenuEntry::competitionsMatchDelete),
                    x, y, window.getCurrentFile(), nullptr);
                dialog.exec();
            } },
        { MenuEntry::competitionsMatchAdminister,
            [](MainAppWindow &window, int x, int y) {
                if (!hasMatchPlay(window))
                    return;
                MatchPlayCompetitionEnter dialog(&window, x, y, window.getCurrentFile(), nullptr);
                dialog.exec();
            } },
    };
    return openers;
}

bool MainAppWindow::hasDialog(MenuEntry item)
{
    return dialogOpeners().count(item) == 1;
}

const std::map<QString, MainAppWindow::PopupOpener> &MainAppWindow::popupOpeners()
{
    // Each entry joins as its dialog lands.
    static const std::map<QString, PopupOpener> openers {
        { QStringLiteral("New Course"),
            [](MainAppWindow &window, const TreeRecord &, int x, int y) {
                CourseNew dialog(&window, QStringLiteral("New Course"), x, y, window.getCurrentFile());
                dialog.exec();
            } },
        { QStringLiteral("View Course"),
            [](MainAppWindow &window, const TreeRecord &record, int x, int y) {
                CourseView dialog(&window, QStringLiteral("View Course"), x, y, window.getCurrentFile(),
                    record.as<GolfCourse>());
                dialog.exec();
            } },
        { QStringLiteral("Amend Course"),
            [](MainAppWindow &window, const TreeRecord &record, int x, int y) {
                CourseAmend dialog(&window, QStringLiteral("Amend Course"), x, y, record.as<GolfCourse>(),
                    window.getCurrentFile());
                dialog.exec();
            } },
        { QStringLiteral("Delete Course"),
            [](MainAppWindow &window, const TreeRecord &record, int x, int y) {
                CourseDelete dialog(&window, QStringLiteral("Delete Course"), x, y, window.getCurrentFile(),
                    record.as<GolfCourse>());
                dialog.exec();
            } },
        { QStringLiteral("View Course Card"),
            [](MainAppWindow &window, const TreeRecord &record, int x, int y) {
                CourseCardView dialog(&window, QStringLiteral("View Course Card"),
                    StandardDialog::Modality::Modal, x, y, window.getCurrentFile(),
                    record.as<GolfCourseCard>());
                dialog.exec();
            } },
        { QStringLiteral("Amend Course Card"),
            [](MainAppWindow &window, const TreeRecord &record, int x, int y) {
                const GolfFilePtr &file = window.getCurrentFile();
                CourseCardAmend dialog(&window, QStringLiteral("Amend Golf Course Card"), x, y,
                    file->getCourseList(), file->getCourseCardList(), record.as<GolfCourseCard>());
                dialog.exec();
            } },
        { QStringLiteral("Delete Course Card"),
            [](MainAppWindow &window, const TreeRecord &record, int x, int y) {
                const GolfFilePtr &file = window.getCurrentFile();
                CourseCardDelete dialog(&window, QStringLiteral("Delete Golf Course Card"), x, y,
                    file->getCourseList(), file->getCourseCardList(), record.as<GolfCourseCard>());
                dialog.exec();
            } },
        { QStringLiteral("New Course Card"),
            [](MainAppWindow &window, const TreeRecord &record, int x, int y) {
                const GolfFilePtr &file = window.getCurrentFile();
                const GolfCoursePtr course = record.as<GolfCourse>();
                if (!file || !course)
                    return;
                // The duplicate check runs against this course's own cards.
                const GolfCourseCardList cards(*file->getCourseCardList(), *course);
                if (const GolfCourseCardPtr card = CourseCardDialog::getNewCard(&window,
                        QStringLiteral("New Course Card"), x, y, file, course, CourseCardDialog::ADD, cards))
                    file->getCourseCardList()->add(card);
            } },
        { QStringLiteral("View Player"), &MainAppWindow::openPlayerDisplay },
        { QStringLiteral("View Competitor"), &MainAppWindow::openPlayerDisplay },
        { QStringLiteral("New Player"),
            [](MainAppWindow &window, const TreeRecord &, int x, int y) {
                PlayerNew dialog(&window, QStringLiteral("New Player"), StandardDialog::Modality::Modal, x, y,
                    window.getCurrentFile()->getPlayerList());
                dialog.exec();
            } },
        { QStringLiteral("Amend Player"),
            [](MainAppWindow &window, const TreeRecord &record, int x, int y) {
                PlayerAmend dialog(&window, QStringLiteral("Amend Player"), StandardDialog::Modality::Modal,
                    x, y, window.getCurrentFile(), record.as<GolfPlayer>());
                dialog.exec();
            } },
        { QStringLiteral("Delete Player"),
            [](MainAppWindow &window, const TreeRecord &record, int x, int y) {
                PlayerDelete dialog(&window, QStringLiteral("Delete Player"), StandardDialog::Modality::Modal,
                    x, y, window.getCurrentFile(), record.as<GolfPlayer>());
                dialog.exec();
            } },
        { QStringLiteral("Amend Player Handicap"),
            [](MainAppWindow &window, const TreeRecord &record, int x, int y) {
                PlayerAmendHandicap dialog(&window, QStringLiteral("Amend Player Handicap"),
                    StandardDialog::Modality::Modal, x, y, window.getCurrentFile(), record.as<GolfPlayer>());
                dialog.exec();
            } },
        { QStringLiteral("Golf Card"),
            [](MainAppWindow &window, const TreeRecord &record, int x, int y) {
                const GolfCardPtr card = record.as<GolfCard>();
                if (!card || !window.getCurrentFile())
                    return;
                CardDisplay dialog(&window, x, y, card, window.getCurrentFile());
                dialog.exec();
            } },
        { QStringLiteral("View Competition Card"),
            [](MainAppWindow &window, const TreeRecord &record, int x, int y) {
                openCardEntry(window, QStringLiteral("View Competition Card"), record, x, y);
            } },
        { QStringLiteral("View Card"),
            [](MainAppWindow &window, const TreeRecord &record, int x, int y) {
                openCardEntry(window, QStringLiteral("View Card"), record, x, y);
            } },
        { QStringLiteral("Amend Card"),
            [](MainAppWindow &window, const TreeRecord &record, int x, int y) {
                openCardEntry(window, QStringLiteral("Amend Card"), record, x, y);
            } },
        { QStringLiteral("Delete Card"),
            [](MainAppWindow &window, const TreeRecord &record, int x, int y) {
                openCardEntry(window, QStringLiteral("Delete Card"), record, x, y);
            } },
        { QStringLiteral("New Stroke Play Competition"),
            [](MainAppWindow &window, const TreeRecord &, int x, int y) {
                CompetitionNew dialog(&window, QStringLiteral("New Competition"),
                    StandardDialog::Modality::Modal, x, y, window.getCurrentFile());
                dialog.exec();
            } },
        { QStringLiteral("Amend Stroke Play Competition"),
            [](MainAppWindow &window, const TreeRecord &record, int x, int y) {
                const GolfCompetitionPtr competition = record.as<GolfCompetition>();
                if (!competition || !window.getCurrentFile())
                    return;
                CompetitionAmend dialog(&window, QStringLiteral("Amend Competition"),
                    StandardDialog::Modality::Modal, x, y, window.getCurrentFile(), competition);
                dialog.exec();
            } },
        { QStringLiteral("View Stroke Play Competition"), &MainAppWindow::openCompetitionView },
        { QStringLiteral("Amend Competitors"),
            [](MainAppWindow &window, const TreeRecord &record, int x, int y) {
                const GolfPlayerListPtr competitors = record.as<GolfPlayerList>();
                const GolfFilePtr &file = window.getCurrentFile();
                if (!competitors || !file)
                    return;
                // The editor's amend drops the cards of players taken off
                // the list, which moving them on the stored list would keep.
                const GolfCompetitionPtr competition
                    = competitors->getCompetition(*file->getCompetitionList());
                if (!competition)
                    return;
                CompetitionAmend dialog(&window, QStringLiteral("Amend Competition"),
                    StandardDialog::Modality::Modal, x, y, file, competition);
                StandardTabbedPane *tabs = dialog.getEditor()->tabbedPane;
                for (int tab = 0; tab < tabs->count(); ++tab) {
                    if (tabs->tabText(tab) == QLatin1String("Competitors"))
                        tabs->setCurrentIndex(tab);
                }
                dialog.exec();
            } },
        { QStringLiteral("Delete Stroke Play Competition"),
            [](MainAppWindow &window, const TreeRecord &record, int x, int y) {
                const GolfCompetitionPtr competition = record.as<GolfCompetition>();
                if (!competition || !window.getCurrentFile())
                    return;
                CompetitionDelete dialog(&window, QStringLiteral("Delete Competition"),
                    StandardDialog::Modality::Modal, x, y, window.getCurrentFile(), competition);
                dialog.exec();
            } },
        { QStringLiteral("Administer Stroke Play Competition"),
            [](MainAppWindow &window, const TreeRecord &record, int x, int y) {
                const GolfCompetitionPtr competition = record.as<GolfCompetition>();
                if (!competition || !window.getCurrentFile())
                    return;
                CompetitionCurrentStanding dialog(&window, x, y, window.getCurrentFile(), competition);
                dialog.exec();
            } },
        { QStringLiteral("New Match Play Competition"),
            [](MainAppWindow &window, const TreeRecord &, int x, int y) {
                MatchPlayCompetitionNew dialog(&window, QStringLiteral("New Matchplay Competition Knockout"),
                    x, y, window.getCurrentFile());
                dialog.exec();
            } },
        { QStringLiteral("View Match Play Competition"), &MainAppWindow::openMatchPlayView },
        // The diary's entry of a competition of either kind.
        { QStringLiteral("View Competition"), &MainAppWindow::openCompetitionView },
        { QStringLiteral("Amend Match Play Competition"),
            [](MainAppWindow &window, const TreeRecord &record, int x, int y) {
                const auto competition = record.as<GolfMatchPlayCompetition>();
                if (!competition)
                    return;
                MatchPlayCompetitionAmend dialog(&window,
                    QStringLiteral("Amend Matchplay Knockout Competition"), x, y, window.getCurrentFile(),
                    competition);
                dialog.exec();
            } },
        { QStringLiteral("Delete Match Play Competition"),
            [](MainAppWindow &window, const TreeRecord &record, int x, int y) {
                const auto competition = record.as<GolfMatchPlayCompetition>();
                if (!competition)
                    return;
                MatchPlayCompetitionDelete dialog(&window,
                    QStringLiteral("Delete Matchplay Knockout Competition"), x, y, window.getCurrentFile(),
                    competition);
                dialog.exec();
            } },
        { QStringLiteral("Administer Match Play Competition"),
            [](MainAppWindow &window, const TreeRecord &record, int x, int y) {
                const auto competition = record.as<GolfMatchPlayCompetition>();
                if (!competition)
                    return;
                MatchPlayCompetitionEnter dialog(&window, x, y, window.getCurrentFile(), competition);
                dialog.exec();
            } },
    };
    return openers;
}

void MainAppWindow::openPlayerDisplay(MainAppWindow &window, const TreeRecord &record, int x, int y)
{
    const GolfPlayerPtr player = record.as<GolfPlayer>();
    if (!player)
        return;
    PlayerDisplay dialog(&window, x, y, player, window.getCurrentFile());
    dialog.exec();
}

void MainAppWindow::openMatchPlayView(MainAppWindow &window, const TreeRecord &record, int x, int y)
{
    const auto competition = record.as<GolfMatchPlayCompetition>();
    if (!competition || !window.getCurrentFile())
        return;
    MatchPlayCompetitionView dialog(&window, QStringLiteral("View Match Play Competition"),
        StandardDialog::Modality::Modal, x, y, window.getCurrentFile(), competition);
    dialog.exec();
}

void MainAppWindow::openCompetitionView(MainAppWindow &window, const TreeRecord &record, int x, int y)
{
    const GolfFilePtr &file = window.getCurrentFile();
    if (!file)
        return;
    const QString title = QStringLiteral("View Competition");
    if (const GolfCompetitionPtr competition = record.as<GolfCompetition>()) {
        CompetitionView dialog(&window, title, StandardDialog::Modality::Modal, x, y, file, competition);
        dialog.exec();
    } else if (const auto knockout = record.as<GolfMatchPlayCompetition>()) {
        MatchPlayCompetitionView dialog(
            &window, title, StandardDialog::Modality::Modal, x, y, file, knockout);
        dialog.exec();
    }
}

void MainAppWindow::openCardEntry(
    MainAppWindow &window, const QString &entry, const TreeRecord &record, int x, int y)
{
    using Dialog = CardPopupRouting::Dialog;
    const GolfFilePtr &file = window.getCurrentFile();
    const GolfCardPtr card = record.as<GolfCard>();
    if (!file)
        return;
    const CardPopupRouting::Route route = CardPopupRouting::route(entry, card, *file);
    switch (route.dialog) {
    case Dialog::None:
        return;
    case Dialog::CardView: {
        CompetitionScoreCardView dialog(&window, x, y, file, card);
        dialog.exec();
        return;
    }
    case Dialog::PracticeAmend: {
        PracticeCardAmend dialog(&window, x, y, file);
        if (dialog.chooseCard(card))
            dialog.exec();
        return;
    }
    case Dialog::PracticeDelete: {
        PracticeCardDelete dialog(&window, x, y, file);
        if (dialog.chooseCard(card))
            dialog.exec();
        return;
    }
    case Dialog::CompetitionAmend: {
        CompetitionScoreCardAmend dialog(&window, x, y, file, route.competition, card);
        dialog.exec();
        return;
    }
    case Dialog::CompetitionDelete: {
        CompetitionScoreCardDelete dialog(&window, x, y, file, route.competition, card);
        dialog.exec();
        return;
    }
    }
}

bool MainAppWindow::hasPopupDialog(const QString &entry)
{
    return popupOpeners().count(entry) == 1;
}

std::vector<QString> MainAppWindow::popupDialogNames()
{
    std::vector<QString> names = PopupMenuRules::allEntries();
    // The double click on a card, and the diary's competition and card rows.
    names.push_back(QStringLiteral("View Competition Card"));
    names.push_back(QStringLiteral("View Competition"));
    names.push_back(QStringLiteral("Golf Card"));
    return names;
}

const QString MainAppWindow::HELPID = QStringLiteral("WhatIsQZ");

MainAppWindow::MainAppWindow()
    : noHelp(std::make_unique<NoHelp>())
    , files(*this)
    , content(new QWidget(this))
    , statsPanel(new StandardFileProperties(content))
    , calendarPanel(new StandardCalendarPanel(content))
    , TreeScrollPane(new QScrollArea(content))
    , version(new StandardLabel(content))
    , cornerImage(new QLabel(content))
    , jLabel4(new QLabel(content))
    , jLabel6(new QLabel(content))
{
    auto shared = std::make_shared<ApplicationProperties>(ApplicationProperties::Settings::LoadFromFile);
    helpSet = FairvaleHelp::createHelpSet(FairvaleHelp::collectionFile(), this);
    appPropertiesLocal = std::make_shared<ApplicationPropertiesLocal>(shared);
    versionText = VersionFile::read(VersionFile::path());
    jbInit();
    setSkin();
    setTree();
}

MainAppWindow::~MainAppWindow() = default;

HelpBroker &MainAppWindow::getHelpBroker()
{
    if (helpSet)
        return *helpSet;
    return *noHelp;
}

void MainAppWindow::jbInit()
{
    setCentralWidget(content);
    content->setAutoFillBackground(true);
    QPalette background = content->palette();
    background.setColor(QPalette::Window, Skin::MAINBACKGROUNDCOLOR);
    content->setPalette(background);
    resize(960, 764);
    setWindowTitle(QStringLiteral("Fairvale"));

    // The file-details and diary panels keep their places and sizes.
    statsPanel->setFixedSize(MainWindowLayout::StatsPanelSize);
    calendarPanel->setFixedSize(MainWindowLayout::CalendarPanelSize);

    jLabel4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    jLabel4->setAutoFillBackground(true);
    jLabel4->setGeometry(0, 72, 2000, 1500);
    // The version text keeps its line end, which must not push it out of
    // the label.
    version->setAlignment(Qt::AlignRight | Qt::AlignTop);
    version->setText(VersionFile::labelText(versionText));
    cornerImage->setPixmap(Skin::CORNERIMAGE());
    jLabel6->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    jLabel6->setAutoFillBackground(true);
    jLabel6->setText(QLatin1String(""));
    jLabel6->setGeometry(0, 0, 1432, 71);
    appPropertiesLocal->getMainAppProps()->setVersion(versionText);

    TreeScrollPane->setWidgetResizable(true);
    // Back to front: the background, the banner, the tree, the panels, the
    // corner picture and the version on top.
    jLabel4->lower();
    jLabel6->raise();
    TreeScrollPane->raise();
    statsPanel->raise();
    calendarPanel->raise();
    cornerImage->raise();
    version->raise();

    connect(calendarPanel, &StandardCalendarPanel::entryOpened, this,
        [this](const GolfCalendar::Entry &entry, const QPoint &at) {
            const std::shared_ptr<Diarisable> &obj = entry.getObj();
            TreeRecord record = TreeRecord::of(std::dynamic_pointer_cast<GolfCard>(obj));
            if (record.isNull())
                record = TreeRecord::of(std::dynamic_pointer_cast<GolfCompetition>(obj));
            if (record.isNull())
                record = TreeRecord::of(std::dynamic_pointer_cast<GolfMatchPlayCompetition>(obj));
            const QString dialog
                = record.is<GolfCard>() ? QStringLiteral("Golf Card") : QStringLiteral("View Competition");
            const auto opener = popupOpeners().find(dialog);
            if (opener != popupOpeners().end())
                opener->second(*this, record, at.x(), at.y());
        });
    buildMenus();
    setWindowIcon(QIcon(Skin::APPLICATIONICON()));

    if (helpSet) {
        auto *helpKey = new QShortcut(QKeySequence(Qt::Key_F1), this);
        helpKey->setContext(Qt::WindowShortcut);
        connect(helpKey, &QShortcut::activated, this, [this] { helpSet->showTopic(MainAppWindow::HELPID); });
        connect(action(MenuEntry::fairvaleHelp), &QAction::triggered, this,
            [this] { helpSet->showTopic(MainAppWindow::HELPID); });
    }
    setMenus();
}

void MainAppWindow::buildMenus()
{
    for (const MenuNode &node : MenuTree::nodes()) {
        StandardMenu *parent = node.parent == MenuEntry::None ? nullptr : menus.at(node.parent);
        switch (node.kind) {
        case MenuNode::Kind::Menu: {
            auto *created = new StandardMenu(node.text, parent ? static_cast<QWidget *>(parent) : menuBar());
            if (parent)
                parent->addMenu(created);
            else
                menuBar()->addMenu(created);
            menus[node.entry] = created;
            actions[node.entry] = created->menuAction();
            break;
        }
        case MenuNode::Kind::Item: {
            auto *item = new StandardMenuItem(node.text, this);
            parent->addAction(item);
            actions[node.entry] = item;
            break;
        }
        case MenuNode::Kind::Separator:
            parent->addSeparator();
            break;
        }
    }
    // As built: "Players", "Courses" and "Practice Cards" disabled.
    for (const auto &[entry, item] : actions)
        item->setEnabled(menuState.isEnabled(entry));

    connect(action(MenuEntry::fileNew), &QAction::triggered, this, &MainAppWindow::fileNew_actionPerformed);
    connect(action(MenuEntry::fileOpen), &QAction::triggered, this, &MainAppWindow::fileOpen_actionPerformed);
    connect(
        action(MenuEntry::fileSave), &QAction::triggered, this, &MainAppWindow::jMenuItem10_actionPerformed);
    connect(
        action(MenuEntry::fileSaveAs), &QAction::triggered, this, &MainAppWindow::jMenuItem4_actionPerformed);
    connect(
        action(MenuEntry::fileClose), &QAction::triggered, this, &MainAppWindow::fileClose_actionPerformed);
    connect(action(MenuEntry::jMenuFileExit), &QAction::triggered, this,
        &MainAppWindow::jMenuFileExit_actionPerformed);
    connect(
        action(MenuEntry::jMenuHelp), &QAction::triggered, this, &MainAppWindow::jMenuHelp_actionPerformed);
    for (const Command &command : CommandTable::commands()) {
        connect(action(command.item), &QAction::triggered, this, [this, &command] { runCommand(command); });
    }
}

QAction *MainAppWindow::action(MenuEntry entry) const
{
    const auto found = actions.find(entry);
    return found == actions.end() ? nullptr : found->second;
}

QMenu *MainAppWindow::menu(MenuEntry entry) const
{
    const auto found = menus.find(entry);
    return found == menus.end() ? nullptr : found->second;
}

QLabel *MainAppWindow::getVersionLabel() const
{
    return version;
}

QLabel *MainAppWindow::getCornerImage() const
{
    return cornerImage;
}

void MainAppWindow::setSkin()
{
    QPalette bar = menuBar()->palette();
    bar.setColor(QPalette::Window, Skin::MENUBACKGROUNDCOLOR);
    bar.setColor(QPalette::Button, Skin::MENUBACKGROUNDCOLOR);
    Skin::setEnabledTextColor(bar, QPalette::ButtonText, Skin::MENUFOREGROUNDCOLOR);
    Skin::setEnabledTextColor(bar, QPalette::WindowText, Skin::MENUFOREGROUNDCOLOR);
    menuBar()->setPalette(bar);
    menuBar()->setAutoFillBackground(true);
    menuBar()->setFont(Skin::MENUFONT());

    const QPixmap &banner = Skin::MAINBANNER();
    jLabel6->setPixmap(banner);
    jLabel4->setPixmap(Skin::MAINBACKGROUND());
    const MainWindowLayout layout = MainWindowLayout::forFrame(frameGeometry().size(), banner.height());
    TreeScrollPane->setGeometry(layout.treeScrollPane);
    // Laid out again on every resize: a tree already shown keeps what the
    // user opened.
    if (!MainTree)
        setTree();
    statsPanel->move(layout.statsPanel.topLeft());
    calendarPanel->move(layout.calendarPanel.topLeft());
    // A styled label keeps its own height.
    version->setGeometry(layout.version.x(), layout.version.y(), layout.version.width(), version->height());
    cornerImage->setGeometry(layout.cornerImage);
}

void MainAppWindow::setTree(StandardCalendarPanel::Diary diary)
{
    const BusyCursor busy;
    const GolfFilePtr &file = getCurrentFile();
    if (!file) {
        if (MainTree) {
            delete TreeScrollPane->takeWidget();
            MainTree = nullptr;
        }
        setTreeAttribs();
        return;
    }
    std::unique_ptr<StandardTreeNode> fileTree = GolfTreeBuilder::getTree(*file, true);
    auto root = std::make_unique<StandardTreeNode>(fileTree->getName(), TreeRecord(fileTree->getName()));
    root->add(std::move(fileTree));
    delete TreeScrollPane->takeWidget();
    MainTree = new StandardTree(std::move(root));
    MainTree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(MainTree, &QWidget::customContextMenuRequested, this, &MainAppWindow::tree_mouseReleased);
    connect(MainTree, &QAbstractItemView::doubleClicked, this, &MainAppWindow::tree_mouseClicked);
    TreeScrollPane->setWidget(MainTree);
    setDefaultVisibleNodes();
    statsPanel->setFile(*file);
    calendarPanel->setFile(*file, diary);
    setTreeAttribs();
}

void MainAppWindow::setTreeAttribs()
{
    const bool open = getCurrentFile() != nullptr;
    if (MainTree) {
        MainTree->setFrameShape(QFrame::NoFrame);
        StandardTreeModel *model = MainTree->getTreeModel();
        MainTree->setRootIndex(model->indexOf(model->getRoot()));
    }
    TreeScrollPane->setVisible(open);
    statsPanel->setVisible(open);
    calendarPanel->setVisible(open);
    jLabel4->setVisible(true);
    jLabel4->lower();
}

void MainAppWindow::setDefaultVisibleNodes()
{
    if (!MainTree)
        return;
    StandardTreeModel *model = MainTree->getTreeModel();
    StandardTreeNode *fileNode = model->getRoot()->getChildAt(0);
    if (!fileNode)
        return;
    MainTree->expand(model->indexOf(fileNode));
    if (fileNode->getChildCount() > 2)
        MainTree->expand(model->indexOf(fileNode->getChildAt(2)));
}

void MainAppWindow::setMainStats()
{
    setTree();
}

void MainAppWindow::refreshTree()
{
    const BusyCursor busy;
    const GolfFilePtr &file = getCurrentFile();
    StandardTreeNode *shown = MainTree ? MainTree->getTreeModel()->getRoot()->getChildAt(0) : nullptr;
    if (!file || !shown || !shown->getUserObject().isEqual(GolfTreeBuilder::fileRecord(*file))) {
        setTree();
        setMenus();
        return;
    }
    StandardTreeModel *model = MainTree->getTreeModel();
    // Only built children can have been opened.
    std::set<const StandardTreeNode *> expanded;
    std::function<void(const StandardTreeNode &, const QModelIndex &)> collect
        = [&](const StandardTreeNode &node, const QModelIndex &at) {
              if (!node.childrenBuilt())
                  return;
              for (int i = 0; i < node.getChildCount(); ++i) {
                  const QModelIndex child = model->index(i, 0, at);
                  if (MainTree->isExpanded(child))
                      expanded.insert(node.getChildAt(i));
                  collect(*node.getChildAt(i), child);
              }
          };
    collect(*model->getRoot(), model->indexOf(model->getRoot()));
    std::unique_ptr<StandardTreeNode> fresh = GolfTreeBuilder::getTree(*file, true);
    TreeRefresh(*model, expanded).refreshNodeList(*shown, *fresh);
    for (const StandardTreeNode *node : expanded)
        MainTree->expand(model->indexOf(node));
    statsPanel->setFile(*file);
    calendarPanel->setFile(*file);
    setMenus();
}

std::unique_ptr<QMenu> MainAppWindow::popupMenuAt(const QPoint &pos)
{
    if (!MainTree || !getCurrentFile())
        return nullptr;
    const QModelIndex index = MainTree->indexAt(pos);
    StandardTreeNode *node = MainTree->nodeAt(index);
    if (!node)
        return nullptr;
    MainTree->setCurrentIndex(index);
    const TreeRecord record = node->getUserObject();
    const TreeRecord parent = node->getParent() ? node->getParent()->getUserObject() : TreeRecord();
    const std::optional<PopupChoice> choice = PopupMenuRules::choose(record, parent, *getCurrentFile());
    if (!choice)
        return nullptr;
    auto popup = std::make_unique<StandardMenu>(QString(), this);
    for (const QString &entry : choice->entries) {
        auto *item = new StandardMenuItem(entry, popup.get());
        popup->addAction(item);
        connect(item, &QAction::triggered, this, [this, entry, record] { runPopupEntry(entry, record); });
    }
    return popup;
}

void MainAppWindow::tree_mouseReleased(const QPoint &pos)
{
    std::unique_ptr<QMenu> popup = popupMenuAt(pos);
    if (popup)
        popup->exec(MainTree->viewport()->mapToGlobal(pos));
}

void MainAppWindow::tree_mouseClicked(const QModelIndex &index)
{
    StandardTreeNode *node = MainTree ? MainTree->nodeAt(index) : nullptr;
    if (!node)
        return;
    const GolfCardPtr card = node->getUserObject().as<GolfCard>();
    if (!card || !card->getPlayer() || card->getPlayer()->getSurname().isEmpty())
        return;
    MainTree->setCurrentIndex(index);
    runPopupEntry(QStringLiteral("View Competition Card"), node->getUserObject());
}

void MainAppWindow::runPopupEntry(const QString &entry, const TreeRecord &record)
{
    const auto opener = popupOpeners().find(entry);
    if (opener == popupOpeners().end())
        return;
    const GolfFilePtr &file = getCurrentFile();
    for (const char *changing : { "New ", "Amend ", "Delete ", "Administer " }) {
        if (file && entry.startsWith(QLatin1String(changing)))
            file->setChanged(true);
    }
    opener->second(*this, record, x(), y());
    refreshTree();
}

void MainAppWindow::setMenus()
{
    MenuRules::setMenus(menuState, getCurrentFile().get(), *appPropertiesLocal);
    for (const auto &[entry, item] : actions)
        item->setEnabled(menuState.isEnabled(entry));
    setWindowTitle(menuState.title);
    rebuildWindowMenu();
}

void MainAppWindow::rebuildWindowMenu()
{
    QMenu *window = getWindowMenu();
    for (QAction *old : window->actions()) {
        window->removeAction(old);
        old->deleteLater();
    }
    for (const QString &name : WindowMenuRules::items(getFileList())) {
        auto *item = new StandardMenuItem(name, window);
        window->addAction(item);
        connect(item, &QAction::triggered, this, [this, name] {
            files.choose(name);
            setMenus();
            setMainStats();
        });
    }
}

void MainAppWindow::runCommand(const Command &command)
{
    const auto opener = dialogOpeners().find(command.item);
    if (opener == dialogOpeners().end())
        return;
    if (command.marksChanged && getCurrentFile())
        getCurrentFile()->setChanged(true);
    opener->second(*this, x(), y());
    switch (command.afterwards) {
    case FollowUp::None:
        break;
    case FollowUp::SetMenus:
        setMenus();
        break;
    case FollowUp::RefreshTree:
        refreshTree();
        break;
    case FollowUp::SetMenusAndRefreshTree:
        setMenus();
        refreshTree();
        break;
    }
}

void MainAppWindow::afterFileCommand(FileCommands::Refresh refresh)
{
    switch (refresh) {
    case FileCommands::Refresh::Nothing:
        break;
    case FileCommands::Refresh::MenusAndMainStats:
        setMenus();
        setMainStats();
        break;
    case FileCommands::Refresh::MenusAndMainStatsOfLoadedFile:
        setMenus();
        setTree(StandardCalendarPanel::Diary::AsLoaded);
        break;
    case FileCommands::Refresh::Tree:
        refreshTree();
        break;
    }
}

void MainAppWindow::fileNew_actionPerformed()
{
    afterFileCommand(files.fileNew());
}

void MainAppWindow::fileOpen_actionPerformed()
{
    afterFileCommand(files.fileOpen());
}

void MainAppWindow::jMenuItem10_actionPerformed()
{
    afterFileCommand(files.save());
}

void MainAppWindow::jMenuItem4_actionPerformed()
{
    afterFileCommand(files.saveAs());
}

void MainAppWindow::fileClose_actionPerformed()
{
    afterFileCommand(files.close());
}

void MainAppWindow::jMenuFileExit_actionPerformed()
{
    FileCommands::Refresh refresh = FileCommands::Refresh::Nothing;
    const bool closed = files.exit(&refresh);
    afterFileCommand(refresh);
    if (!closed)
        return;
    emit exitRequested(0);
}

void MainAppWindow::jMenuHelp_actionPerformed()
{
}

void MainAppWindow::closeEvent(QCloseEvent *event)
{
    // The window is never closed by the toolkit: the Exit command ends the
    // program.
    event->ignore();
    jMenuFileExit_actionPerformed();
}

void MainAppWindow::centre(QWidget &dialog) const
{
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QSize available = screen->size();
    const QSize size = dialog.size().boundedTo(available);
    if (size != dialog.size())
        dialog.setFixedSize(size);
    dialog.move((available.width() - size.width()) / 2, (available.height() - size.height()) / 2);
}

void MainAppWindow::showFirstRunDialogs()
{
    if (appPropertiesLocal->getUseDownloadDatabase() == ApplicationPropertiesLocal::UNKNOWNDATABASE) {
        DatabaseEULA terms(this, QStringLiteral("EULA"), StandardDialog::Modality::Modal);
        centre(terms);
        terms.exec();
    }
    if (appPropertiesLocal->getCountry().isNull()) {
        LocationAmend country(this, 40, 40);
        centre(country);
        country.exec();
    }
    setMenus();
}

std::optional<QString> MainAppWindow::chooseFileToOpen(const GolfFileFilter &filter)
{
    const QString path = QFileDialog::getOpenFileName(
        this, QStringLiteral("Open"), chooserFolder.startFolder(), filter.nameFilter());
    if (path.isEmpty())
        return std::nullopt;
    chooserFolder.remember(path);
    return path;
}

std::optional<QString> MainAppWindow::chooseFileToSave(const GolfFileFilter *filter)
{
    const QString path
        = QFileDialog::getSaveFileName(this, QStringLiteral("Save"), chooserFolder.startFolder(),
            filter ? filter->nameFilter() : QString(), nullptr, QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty())
        return std::nullopt;
    chooserFolder.remember(path);
    return path;
}

void MainAppWindow::showMessage(const QString &title, const QString &text)
{
    ErrorBox::selectedOption(this, x(), y(), ErrorMessage(title, text), ErrorBox::OK_BOX);
}

SaveAnswer MainAppWindow::askToSave(const QString &title, const QString &text)
{
    switch (ErrorBox::selectedOption(this, x(), y(), ErrorMessage(title, text), ErrorBox::SAVE_CONFIRM)) {
    case ErrorBox::SAVE:
        return SaveAnswer::SaveFile;
    case ErrorBox::SAVEAS:
        return SaveAnswer::SaveFileAs;
    default:
        return SaveAnswer::DontSave;
    }
}

bool MainAppWindow::confirmReplace(const QString &path)
{
    const ErrorMessage question(QStringLiteral("File Exists"),
        QDir::toNativeSeparators(path) + QStringLiteral(" already exists. Do you want to replace it?"));
    return ErrorBox::selectedOption(this, x(), y(), question, ErrorBox::OK_CANCEL_BOX) == ErrorBox::OK;
}

bool MainAppWindow::saveFile(GolfFile &file, const QString &path)
{
    CourseUpload upload = CourseUpload::pending(file, *appPropertiesLocal);
    if (!upload.isEmpty()) {
        // The database may be slow to answer or not answer at all: the offer
        // runs on a thread of its own while the window keeps painting.
        const platform::InstallationSettings settings = platform::InstallationSettings::load();
        QProgressDialog progress(
            QStringLiteral("Offering new courses to the Fairvale Course Database..."), QString(), 0, 0, this);
        progress.setWindowTitle(QStringLiteral("Saving"));
        progress.setWindowModality(Qt::WindowModal);
        progress.setMinimumDuration(500);
        QEventLoop loop;
        std::unique_ptr<QThread> worker(QThread::create([&upload, &settings] { upload.offer(settings); }));
        connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
        worker->start();
        progress.setValue(0);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        worker->wait();
        upload.markOffered();
        if (!upload.getError().isEmpty())
            qWarning().noquote() << "Courses not offered to the course database:" << upload.getError();
    }
    const BusyCursor busy;
    return file.save(path);
}

void MainAppWindow::showBusy(bool busy)
{
    if (busy)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QGuiApplication::restoreOverrideCursor();
}

} // namespace golf
