// Every message the file commands show fits its box whole: no line cut at
// the side, nothing below the fold.

#include "golf/shell/GolfFile.h"
#include "golf/ui/dialogs/ErrorBox.h"
#include "golf/window/FileCommands.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <vector>

#include <gtest/gtest.h>

using golf::ErrorBox;
using golf::FileCommands;
using golf::GolfFileOutcome;
using Cause = golf::GolfFileCause;
using SealCause = platform::SecretSeal::Cause;

namespace {

// A path of 100 characters, as deep as a society's files are kept, whose
// file name is as long as a society's name and season make it.
QString longPath()
{
    const QString name = QStringLiteral("Ladies' Section St. Andrews GS Winter 2006.glf");
    QString folder = QStringLiteral("/home/secretary/Documents/Golf Society/Seasons/");
    while (folder.size() + name.size() < 100)
        folder += QLatin1Char('x');
    folder += QLatin1Char('/');
    return (folder + name).right(100);
}

} // namespace

TEST(MessageFit, EveryFileCommandMessageFitsItsBox)
{
    const QString path = longPath();
    ASSERT_EQ(path.size(), 100);
    const golf::GolfFile named(path);
    struct Case
    {
        const char *title;
        QString text;
        ErrorBox::Kind type;
    };
    std::vector<Case> cases = {
        { "File Already Open", FileCommands::alreadyOpenText(path), ErrorBox::OK_BOX },
        { "File Already Open",
            QStringLiteral("This file is already open, check through the open files in the Window menu and "
                           "amend it there"),
            ErrorBox::OK_BOX },
        { "File Exists", FileCommands::replaceText(path), ErrorBox::OK_CANCEL_BOX },
        { "File Changed", FileCommands::changedElsewhereText(path), ErrorBox::OK_CANCEL_BOX },
        { "File not saved", FileCommands::promptText(named), ErrorBox::SAVE_CONFIRM },
    };
    // Every cause of a failed load or save, the read error at the largest
    // offset a data file may have.
    for (const Cause cause : { Cause::Missing, Cause::FoundSocket, Cause::Unreadable, Cause::TooLarge,
             Cause::NotDataFile, Cause::ReadError, Cause::OutOfMemory, Cause::ChangedWhileRead })
        cases.push_back({ "File Error",
            FileCommands::notOpenedText(path,
                GolfFileOutcome(
                    cause, golf::readErrorDetail(QStringLiteral("log"), golf::GolfFile::MaxFileBytes))),
            ErrorBox::OK_BOX });
    for (const Cause cause : { Cause::NoFolder, Cause::FolderLocked, Cause::FileLocked, Cause::WriteFailed,
             Cause::OutOfMemory, Cause::NameTooLong, Cause::DiskFull, Cause::ReadOnlyDisk,
             Cause::Disconnected, Cause::ChangedOnDisk })
        cases.push_back({ "File Not Saved",
            FileCommands::notSavedText(path, GolfFileOutcome(cause, QStringLiteral("log"))),
            ErrorBox::OK_BOX });
    for (const SealCause seal : { SealCause::Failed, SealCause::KeyMissing, SealCause::KeyNotAFile,
             SealCause::KeyLink, SealCause::KeyOtherOwner, SealCause::KeyWrongLength, SealCause::KeyExposed,
             SealCause::KeyUnreadable })
        cases.push_back({ "File Not Saved",
            FileCommands::notSavedText(
                path, GolfFileOutcome(golf::sealKeyCause(seal), QStringLiteral("log"))),
            ErrorBox::OK_BOX });
    for (const Case &c : cases) {
        ErrorBox box(nullptr, 0, 0, golf::ErrorMessage(QString::fromUtf8(c.title), c.text), c.type);
        box.show();
        QApplication::processEvents();
        const auto *area = box.findChild<QPlainTextEdit *>();
        ASSERT_NE(area, nullptr);
        ASSERT_EQ(area->toPlainText(), c.text);
        EXPECT_EQ(area->verticalScrollBar()->maximum(), 0) << "runs below the box: " << c.text.toStdString();
        EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0) << "cut at the side: " << c.text.toStdString();
        // The file is named, so the user knows which one.
        if (c.text != cases[1].text)
            EXPECT_TRUE(c.text.contains(QStringLiteral("Winter 2006.glf"))) << c.text.toStdString();
    }
}

// The measure itself: a text taller than the tallest box, as four of the
// texts shown before with the whole path are, does not fit.
TEST(MessageFit, AWholePathDoesNotFit)
{
    const QString path = longPath();
    const QString once = path + QStringLiteral(" could not be saved to ") + path
        + QStringLiteral(": cannot create ") + path
        + QStringLiteral(". Your changes are still open; save the file somewhere else.");
    const QString text = QStringList(4, once).join(QLatin1Char(' '));
    ErrorBox box(nullptr, 0, 0, golf::ErrorMessage(QStringLiteral("File Not Saved"), text), ErrorBox::OK_BOX);
    box.show();
    QApplication::processEvents();
    const auto *area = box.findChild<QPlainTextEdit *>();
    ASSERT_NE(area, nullptr);
    EXPECT_GT(area->verticalScrollBar()->maximum() + area->horizontalScrollBar()->maximum(), 0);
}

// A file name as long as the disk allows, one word of 255 characters,
// breaks across lines where it must: no line of the box runs past its side,
// and nothing runs below it.
TEST(MessageFit, ANameAsLongAsTheDiskAllowsWrapsSoThatEveryCharacterShows)
{
    const QString path = QStringLiteral("/home/secretary/") + QString(251, QLatin1Char('W')) + ".glf";
    const QString texts[] = {
        FileCommands::replaceText(path),
        FileCommands::changedElsewhereText(path),
        FileCommands::notSavedText(path, GolfFileOutcome(Cause::FileLocked, QStringLiteral("log"))),
    };
    for (const QString &text : texts) {
        ErrorBox box(
            nullptr, 0, 0, golf::ErrorMessage(QStringLiteral("File Exists"), text), ErrorBox::OK_BOX);
        box.show();
        QApplication::processEvents();
        const auto *area = box.findChild<QPlainTextEdit *>();
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(area->verticalScrollBar()->maximum(), 0) << "runs below the box: " << text.toStdString();
        const qreal room = area->viewport()->width() - 2 * area->document()->documentMargin();
        int lines = 0;
        for (QTextBlock block = area->document()->begin(); block.isValid(); block = block.next()) {
            const QTextLayout *layout = block.layout();
            for (int i = 0; i < layout->lineCount(); ++i, ++lines)
                EXPECT_LE(layout->lineAt(i).naturalTextWidth(), room + 0.5) << text.toStdString();
        }
        EXPECT_GT(lines, 2);
    }
}
