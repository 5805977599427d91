// Printing: a page of every print-out built so far over a society the
// reference classes wrote, a landscape page and a list page as the PDF
// gives them back, the print preview and the print options.

#include "Gallery.h"

#include "golf/competitions/matchplay/MatchPlayPrintOut.h"

#include "golf/model/GolfAllCompetitionsList.h"
#include "golf/print/GolfCompetitionPrintObject.h"
#include "golf/print/GolfPrint.h"
#include "golf/print/PrintJob.h"
#include "golf/print/PrintPageFrame.h"
#include "golf/print/PrintPreview.h"
#include "golf/print/StandardMatchplayPrintLinesPanel.h"
#include "golf/print/lists/AllCompetitionsListPrintOut.h"
#include "golf/print/lists/CardListPrintOut.h"
#include "golf/print/lists/CourseListPrintOut.h"
#include "golf/print/lists/PlayerListPrintOut.h"
#include "golf/print/options/GolfCompetitionPrintable.h"
#include "golf/print/options/PrintOptions.h"
#include "golf/print/options/PrintOptionsDialog.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/widgets/StandardLabel.h"
#include "platform/Clock.h"

#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <stdexcept>

namespace {

using namespace golf;
using gallery::Item;
using gallery::society;

std::unique_ptr<QWidget> pictureOf(const QImage &image)
{
    if (image.isNull())
        return nullptr;
    auto label = std::make_unique<QLabel>();
    label->setPixmap(QPixmap::fromImage(image));
    label->resize(image.size());
    return label;
}

// Page i of a job as the preview draws it at 100 %.
std::unique_ptr<QWidget> pageOf(PrintDocument &job, int index)
{
    const auto frame = job.frame(index);
    if (!frame)
        return nullptr;
    return gallery::pagePicture(*frame);
}

// Page 1 of a job printed to PDF and rendered back by pdftoppm, at four
// times the picture's 72 dpi and scaled down, as paper shows it: at 72 dpi
// the renderer puts each glyph of a turned line on a whole pixel, and its
// words look broken where the file has them whole.
std::unique_ptr<QWidget> pdfPageOf(PrintDocument &job)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("job.pdf"));
    const PrintOutcome outcome = job.printToPdf(pdf);
    if (!outcome.ok())
        throw std::runtime_error(outcome.detail().toStdString());
    const QString stem = dir.filePath(QStringLiteral("page"));
    QProcess::execute(QStringLiteral("pdftoppm"),
        { QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
            QStringLiteral("-r"), QStringLiteral("288"), QStringLiteral("-png"),
            QStringLiteral("-singlefile"), pdf, stem });
    const QImage page(stem + QStringLiteral(".png"));
    return pictureOf(page.scaled(page.size() / 4, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

// The text of a job printed to PDF as pdftotext reads it, in the order it
// was drawn, without any white space: a value wrapped over lines reads
// whole again.
QString pdfText(PrintDocument &job)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("job.pdf"));
    const PrintOutcome outcome = job.printToPdf(pdf);
    if (!outcome.ok())
        throw std::runtime_error(outcome.detail().toStdString());
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), { QStringLiteral("-raw"), pdf, QStringLiteral("-") });
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0)
        throw std::runtime_error("pdftotext cannot read the printed list");
    QString text = QString::fromUtf8(reader.readAllStandardOutput());
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

// Throws with the values of `rows` that the printed job does not hold
// whole.
void expectWholeOnPaper(PrintDocument &job, const QList<QStringList> &rows, const QString &what)
{
    const QString text = pdfText(job);
    QStringList cut;
    for (const QStringList &row : rows) {
        for (QString value : row) {
            value.remove(QRegularExpression(QStringLiteral("\\s")));
            if (!value.isEmpty() && !text.contains(value))
                cut << value;
        }
    }
    if (!cut.isEmpty()) {
        throw std::runtime_error(
            QStringLiteral("%1 prints cut: %2").arg(what, cut.join(QStringLiteral(", "))).toStdString());
    }
}

GolfAllCompetitionsList allCompetitions()
{
    GolfAllCompetitionsList all;
    all.addAll(society()->getCompetitionList()->items());
    all.addAll(society()->getMatchPlayCompetitionList()->items());
    return all;
}

// A wide bracket of two rounds, as a landscape print-out lays it out.
std::unique_ptr<GolfPrint> landscapeDraw()
{
    auto job = std::make_unique<GolfPrint>(QStringLiteral("Fairvale"));
    job->setLandscape(true);
    auto draw = std::make_unique<QWidget>();
    draw->setGeometry(0, 0, 1420, 983);
    // Round 1 of eight places, each member once and a bye in the places
    // left, the four winners' places in round 2.
    const auto &players = *society()->getPlayerList();
    for (int i = 0; i < 8; ++i) {
        const QString name = i < players.size() ? players.get(i)->getFullName(false) : QStringLiteral("Bye");
        auto *entry = new StandardLabel(name, draw.get());
        entry->setBounds(40, 60 + 110 * i, 292, 15);
        entry->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        if (i % 2 == 0) {
            auto *lines = new StandardMatchplayPrintLinesPanel(4, true, draw.get());
            lines->setGeometry(335, 67 + 110 * i, 60, 56);
        } else {
            auto *lines = new StandardMatchplayPrintLinesPanel(4, false, draw.get());
            lines->setGeometry(335, 67 + 110 * (i - 1) + 54, 60, 56);
        }
    }
    for (int i = 0; i < 4; ++i) {
        auto *winner = new StandardLabel(QStringLiteral("Winner of match %1").arg(i + 1), draw.get());
        winner->setBounds(400, 115 + 220 * i, 292, 15);
        winner->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    job->addPage(std::move(draw), society()->getMatchPlayCompetitionList()->get(0)->getName());
    return job;
}

// A preview that keeps its job for as long as it is shown.
std::unique_ptr<QWidget> previewOf(std::shared_ptr<PrintDocument> job, int zoomSteps)
{
    auto preview = std::make_unique<PrintPreview>(nullptr, StandardDialog::Modality::Modeless, *job, 0, 0);
    QObject::connect(preview.get(), &QObject::destroyed, [job] {});
    for (int i = 0; i < zoomSteps; ++i)
        preview->zoomInButton_actionPerformed();
    return preview;
}

std::shared_ptr<GolfCompetitionPrintable> threeRounds()
{
    for (const auto &competition : society()->getCompetitionList()->items()) {
        if (competition->getNoRounds() == 3)
            return std::make_shared<GolfCompetitionPrintable>(competition);
    }
    return std::make_shared<GolfCompetitionPrintable>(society()->getCompetitionList()->get(0));
}

std::vector<Item> printItems()
{
    return {
        { QStringLiteral("player-list"),
            [] {
                auto job = PlayerListPrintOut::getListPrintOut(*society()->getPlayerList(), *society());
                return pageOf(*job, 0);
            } },
        { QStringLiteral("course-list"),
            [] {
                auto job = CourseListPrintOut::getListPrintOut(*society()->getCourseList());
                return pageOf(*job, 0);
            } },
        { QStringLiteral("card-list"),
            [] {
                auto job = CardListPrintOut::getListPrintOut(*society()->getCardList());
                return pageOf(*job, 0);
            } },
        { QStringLiteral("competition-list"),
            [] {
                auto job = AllCompetitionsListPrintOut::getListPrintOut(allCompetitions());
                return pageOf(*job, 0);
            } },
        { QStringLiteral("competition-standings"),
            [] {
                auto printable = threeRounds();
                auto job = printable->getPrintJob(PrintObject::of(GolfCompetitionPrintObject(
                                                      true, { true, false, false }, { false, false, false })),
                    society().get());
                return pageOf(*job, 0);
            } },
        { QStringLiteral("landscape-pdf"),
            [] {
                auto job = landscapeDraw();
                return pdfPageOf(*job);
            } },
        { QStringLiteral("player-list-pdf"),
            [] {
                auto job = PlayerListPrintOut::getListPrintOut(*society()->getPlayerList(), *society());
                return pdfPageOf(*job);
            } },
        // Every value of the lists and standings whole on paper, page 1 of
        // the player list shown.
        { QStringLiteral("printed-values-pdf"),
            [] {
                const auto file = society();
                const qint64 now = platform::currentMSecsSinceEpoch();
                auto players = PlayerListPrintOut::getListPrintOut(*file->getPlayerList(), *file);
                expectWholeOnPaper(*players, PlayerListPrintOut::rows(*file->getPlayerList(), *file, now),
                    QStringLiteral("The player list"));
                auto courses = CourseListPrintOut::getListPrintOut(*file->getCourseList());
                expectWholeOnPaper(*courses, CourseListPrintOut::rows(*file->getCourseList()),
                    QStringLiteral("The course list"));
                const GolfAllCompetitionsList all = allCompetitions();
                auto competitions = AllCompetitionsListPrintOut::getListPrintOut(all);
                expectWholeOnPaper(*competitions, AllCompetitionsListPrintOut::rows(all),
                    QStringLiteral("The competitions list"));
                for (const auto &competition : file->getCompetitionList()->items()) {
                    auto printable = std::make_shared<GolfCompetitionPrintable>(competition);
                    auto job = printable->getPrintJob(
                        PrintObject::of(GolfCompetitionPrintObject(true,
                            std::vector<bool>(std::size_t(competition->getNoRounds()), true),
                            std::vector<bool>(std::size_t(competition->getNoRounds()), false))),
                        file.get());
                    // The standings name a player first name first.
                    QList<QStringList> names;
                    for (const auto &player : competition->getCompPlayerList()->items())
                        names << QStringList { player->getFirstName() + QLatin1Char(' ')
                            + player->getSurname() };
                    expectWholeOnPaper(*job, names, competition->getName());
                }
                return pdfPageOf(*players);
            } },
        // The first knock-out's draw on paper, its name in the details box.
        { QStringLiteral("draw-pdf"),
            [] {
                auto job = MatchPlayPrintOut::getPrintOut(
                    society()->getMatchPlayCompetitionList()->get(0), society());
                return pdfPageOf(*job);
            } },
        { QStringLiteral("preview"),
            [] {
                std::shared_ptr<PrintDocument> job
                    = CardListPrintOut::getListPrintOut(*society()->getCardList());
                return previewOf(job, 0);
            } },
        { QStringLiteral("preview-100"),
            [] {
                std::shared_ptr<PrintDocument> job = landscapeDraw();
                return previewOf(job, 5);
            } },
        { QStringLiteral("competition-options"),
            [] {
                return std::make_unique<PrintOptionsDialog>(nullptr,
                    QStringLiteral("Competition Print Options"), StandardDialog::Modality::Modeless, 0, 0,
                    threeRounds()->getPrintOptionPanel());
            } },
        { QStringLiteral("options"),
            [] {
                return std::make_unique<PrintOptions>(nullptr, QStringLiteral("Print Options"),
                    StandardDialog::Modality::Modeless, 0, 0, society()->getPlayerList(), society());
            } },
    };
}

} // namespace

const gallery::Registration print(QStringLiteral("print"), printItems());
