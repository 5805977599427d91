/*
 * Checks the help pages against the program's own screens. checkHelpPages builds the gallery items
 * except the look samples, takes the help id of those that have one, and looks for the screen's
 * labels in the text of the page that id opens. The labels come from changeableLabels, which walks
 * the tabs and lets collect gather the texts into one set. Screen texts pass through plain and
 * page texts through pageText, so the two can be compared as strings. A tab must be current before
 * the labels on its page count as shown.
 */
#include "HelpPages.h"

#include "Gallery.h"

#include "golf/model/GolfPlayer.h"
#include "golf/model/GolfPlayerList.h"
#include "golf/ui/dialogs/StandardDialog.h"
#include "golf/window/FairvaleHelp.h"
#include "golf/window/MainAppWindow.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHelpEngineCore>
#include <QHelpLink>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolButton>

#include <cstdio>
#include <map>
#include <set>

namespace gallery {

namespace {

// Brings a widget's text to the form used for comparing: "&Home club:" becomes "Home club".
QString plain(const QString &text)
{
    QString t = text;
    if (Qt::mightBeRichText(t))
        t = QTextDocumentFragment::fromHtml(t).toPlainText();
    // Only after the HTML is read, since its character entities begin with an ampersand.
    t.remove(QLatin1Char('&'));
    t = t.simplified();
    while (t.endsWith(QLatin1Char(':')))
        t.chop(1);
    return t;
}

// Asks whether the widget would show if the screen did, so a page behind another tab does not
// count.
bool shownIn(const QWidget &widget, const QWidget &screen)
{
    return widget.isVisibleTo(&screen) && widget.isEnabled();
}

// A field's label: the nearest label on its left in the same row, else the
// nearest just above it and overlapping it across.
QString labelOf(const QWidget &field, const QWidget &screen, const QList<QLabel *> &labels)
{
    // In the screen's coordinates, since field and label may sit in different panels.
    const QRect at(field.mapTo(&screen, QPoint(0, 0)), field.size());
    const QLabel *best = nullptr;
    int bestDistance = 0;
    for (const QLabel *label : labels) {
        if (!label->isVisibleTo(&screen) || plain(label->text()).isEmpty() || label->buddy() == &field)
            continue;
        const QRect l(label->mapTo(&screen, QPoint(0, 0)), label->size());
        // -1 marks a label that is no candidate. The 1000 added to a label above keeps it behind a
        // near one on the left: 10 pixels left gives 10, 5 pixels above gives 1005, and the left
        // one wins.
        int distance = -1;
        const int middle = at.center().y();
        if (l.right() <= at.left() + 2 && l.top() <= middle && middle <= l.bottom())
            distance = at.left() - l.right();
        else if (l.bottom() <= at.top() + 2 && at.top() - l.bottom() <= 30 && l.left() < at.right()
            && at.left() < l.right())
            distance = at.top() - l.bottom() + 1000;
        if (distance >= 0 && distance < 1200 && (!best || distance < bestDistance)) {
            best = label;
            bestDistance = distance;
        }
    }
    // Empty when no label is near enough; collect then leaves the field out.
    return best ? plain(best->text()) : QString();
}

// True for the inner parts of a combo box, spin box, scroll bar or tab bar, such as the line edit
// of a spin box, which would otherwise be taken for fields of their own.
bool insideCompound(const QWidget &widget)
{
    for (const QWidget *p = widget.parentWidget(); p; p = p->parentWidget()) {
        if (qobject_cast<const QComboBox *>(p) || qobject_cast<const QAbstractSpinBox *>(p)
            || qobject_cast<const QScrollBar *>(p) || qobject_cast<const QTabBar *>(p))
            return true;
    }
    return false;
}

void collect(QWidget &screen, std::set<QString> &out)
{
    const QList<QLabel *> labels = screen.findChildren<QLabel *>();
    for (QWidget *widget : screen.findChildren<QWidget *>()) {
        // The window test leaves out children that are windows of their own.
        if (!shownIn(*widget, screen) || insideCompound(*widget) || widget->window() != &screen)
            continue;
        QString text;
        if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            if (qobject_cast<QToolButton *>(button))
                continue;
            text = plain(button->text());
        } else if (auto *line = qobject_cast<QLineEdit *>(widget)) {
            if (!line->isReadOnly())
                text = labelOf(*line, screen, labels);
        } else if (auto *edit = qobject_cast<QTextEdit *>(widget)) {
            if (!edit->isReadOnly())
                text = labelOf(*edit, screen, labels);
        } else if (auto *edit = qobject_cast<QPlainTextEdit *>(widget)) {
            if (!edit->isReadOnly())
                text = labelOf(*edit, screen, labels);
        } else if (qobject_cast<QComboBox *>(widget) || qobject_cast<QAbstractSpinBox *>(widget)) {
            text = labelOf(*widget, screen, labels);
        } else if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
            // A bar has several texts, so they go in here and text stays empty.
            for (int i = 0; i < tabs->count(); ++i) {
                if (tabs->isTabEnabled(i) && !plain(tabs->tabText(i)).isEmpty())
                    out.insert(plain(tabs->tabText(i)));
            }
        }
        if (!text.isEmpty())
            out.insert(text);
    }
}

QString pageText(const QByteArray &page)
{
    return QTextDocumentFragment::fromHtml(QString::fromUtf8(page)).toPlainText().simplified();
}

// Labels that number things alike ("Round 1", "Round 2") are named by one
// of them.
QString numbersAlike(QString text)
{
    // Applied to label and page alike: "Round 12" and "Round 1" both become "Round #", so a page
    // naming one round covers the others.
    static const QRegularExpression digits(QStringLiteral("[0-9]+"));
    return text.replace(digits, QStringLiteral("#"));
}

// The society's own names, which screens show as the text of a choice (the
// two sides of a match, say): data, not labels of the screen.
const std::set<QString> &societyNames()
{
    // Built at the first call and kept; plain is applied because the labels compared with these
    // names went through it too.
    static const std::set<QString> names = [] {
        std::set<QString> all;
        const golf::GolfFilePtr file = society();
        for (const golf::GolfPlayerPtr &player : file->getPlayerList()->items()) {
            all.insert(plain(player->getFullName(false)));
            all.insert(plain(player->getFullName(true)));
        }
        return all;
    }();
    return names;
}

// The help id a built screen binds: a dialog's own, or the main window's.
QString helpIDOf(QWidget &screen)
{
    if (auto *dialog = qobject_cast<golf::StandardDialog *>(&screen))
        return dialog->getHelpID();
    if (qobject_cast<golf::MainAppWindow *>(&screen))
        return golf::MainAppWindow::HELPID;
    return QString();
}

} // namespace

QStringList changeableLabels(QWidget &screen)
{
    std::set<QString> found;
    collect(screen, found);
    for (QTabWidget *tabs : screen.findChildren<QTabWidget *>()) {
        const int shown = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            // Makes the tab's page visible to shownIn; the tab that was open is put back
            // afterwards.
            tabs->setCurrentIndex(i);
            collect(screen, found);
        }
        tabs->setCurrentIndex(shown);
    }
    if (auto *window = qobject_cast<golf::MainAppWindow *>(&screen)) {
        for (QAction *menu : window->menuBar()->actions()) {
            if (menu->isVisible() && !plain(menu->text()).isEmpty())
                found.insert(plain(menu->text()));
        }
    }
    // Sorted and without duplicates, as the set holds them.
    return QStringList(found.begin(), found.end());
}

int checkHelpPages()
{
    // A copy, so that the engine's own files stay out of the installation.
    QTemporaryDir dir;
    for (const char *name : { "Fairvale.qhc", "Fairvale.qch" }) {
        const QString from = golf::FairvaleHelp::collectionFile().section(QLatin1Char('/'), 0, -2)
            + QLatin1Char('/') + QLatin1String(name);
        if (!QFile::copy(from, dir.filePath(QLatin1String(name)))) {
            std::fprintf(stderr, "no help collection at %s\n", qPrintable(from));
            return 1;
        }
    }
    QHelpEngineCore engine(dir.filePath(QStringLiteral("Fairvale.qhc")));
    if (!engine.setupData()) {
        std::fprintf(stderr, "the help collection cannot be read: %s\n", qPrintable(engine.error()));
        return 1;
    }
    int findings = 0;
    std::map<QString, QString> pageOfID;
    std::map<QString, QString> idOfPage;
    for (const Item &item : items()) {
        // The look items are samples of the widgets and the base dialog,
        // not screens of the program.
        if (item.name.startsWith(QLatin1String("look-")))
            continue;
        std::unique_ptr<QWidget> screen;
        // A build that throws a standard exception counts as a finding, and the run goes on with
        // the next item.
        try {
            screen = item.build();
        } catch (const std::exception &e) {
            std::fprintf(stderr, "%s: build threw: %s\n", qPrintable(item.name), e.what());
            ++findings;
            continue;
        }
        if (!screen)
            continue;
        const QString id = helpIDOf(*screen);
        if (id.isEmpty())
            continue;
        screen->show();
        QApplication::processEvents();
        const QList<QHelpLink> links = engine.documentsForIdentifier(id);
        // None means the id is unknown to the help set, more than one that it is ambiguous; either
        // way no page text is compared.
        if (links.size() != 1) {
            std::fprintf(stderr, "%s: help id %s opens %lld pages\n", qPrintable(item.name), qPrintable(id),
                static_cast<long long>(links.size()));
            ++findings;
        } else {
            const QString url = links.first().url.toString();
            pageOfID.emplace(id, url);
            // emplace keeps the entry already there, so byPage holds the first id seen for this
            // page. Two items with the same id pass; a second id on the page is a finding.
            const auto byPage = idOfPage.emplace(url, id).first;
            if (byPage->second != id) {
                std::fprintf(stderr, "%s: help ids %s and %s share a page\n", qPrintable(item.name),
                    qPrintable(id), qPrintable(byPage->second));
                ++findings;
            }
            const QString text = numbersAlike(pageText(engine.fileData(links.first().url)));
            for (const QString &label : changeableLabels(*screen)) {
                // A plain substring test that minds upper and lower case.
                if (!societyNames().count(label) && !text.contains(numbersAlike(label))) {
                    std::fprintf(stderr, "%s: the page of %s does not name \"%s\"\n", qPrintable(item.name),
                        qPrintable(id), qPrintable(label));
                    ++findings;
                }
            }
        }
        screen->close();
        screen.reset();
        QApplication::processEvents();
    }
    std::printf("%zu help ids checked on their screens, %d findings\n", pageOfID.size(), findings);
    // A run that opened no help page fails too, so an empty gallery cannot pass.
    return findings == 0 && !pageOfID.empty() ? 0 : 1;
}

} // namespace gallery
