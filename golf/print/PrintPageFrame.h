#pragma once

#include "platform/Children.h"

#include <QLabel>
#include <QPointer>
#include <QWidget>

namespace golf {

// The frame around one printed page, in page units (one unit prints as
// 0.75 point): with header, the title banner at the top, the content below
// it and a footer with the web address and the page number; without, the
// content alone from the top. The footer lies below the nominal 930 units
// of the page; the frame is tall enough to hold it.
class PrintPageFrame : public QWidget
{
    Q_OBJECT

public:
    static constexpr int MAINWIDTH = 644;
    static constexpr int MAINHEIGHT = 930;
    static constexpr int OUTPUTHEIGHT = 930;
    static constexpr int FrameWidth = 655;
    // Down to the footer's lower edge.
    static constexpr int FrameHeight = 1000;
    // The height of the footer line: web address, page number and icon.
    static constexpr int FOOTERHEIGHT = 15;
    static constexpr float scale = 0.75f;

    ~PrintPageFrame() override;

    // Puts the content into the main panel and titles the page. A borrowed
    // content panel goes back to no parent when the frame goes, so that its
    // job can frame it again.
    enum class Content { Owned, Borrowed };
    void setPage(QWidget *content, const QString &title, Content ownership);
    void setPageNumber(int number);
    PrintPageFrame *getPrint() { return this; }

    bool hasHeader() const { return header; }
    QString title() const;
    // The page number shown, empty without header.
    QString pageNumber() const;
    QString webAddress() const;

protected:
    // `mainPanel` is the panel the content goes into; the frame adopts it.
    PrintPageFrame(bool withHeader, QWidget *mainPanel);

private:
    friend struct platform::Children<PrintPageFrame>;

    bool header;
    QWidget *main;
    QLabel *titleLabel = nullptr;
    QLabel *webLab = nullptr;
    QLabel *pageLab = nullptr;
    QLabel *pageNo = nullptr;
    QLabel *icon = nullptr;
    QPointer<QWidget> borrowed;
};

// A portrait page.
class StandardPrintPagePanel : public PrintPageFrame
{
    Q_OBJECT

public:
    explicit StandardPrintPagePanel(bool header);
};

// The main panel of a landscape page: its content is drawn turned a
// quarter right and scaled by 0.655, so that content up to 1420 units wide
// and 983 high fills the portrait page.
class LandscapePanel : public QWidget
{
    Q_OBJECT

public:
    static constexpr float ContentScale = 0.655f;
    LandscapePanel();
};

// A landscape page on portrait paper: banner and footer upright, the
// content turned inside the main panel.
class StandardPrintPageLandscapePanel : public PrintPageFrame
{
    Q_OBJECT

public:
    StandardPrintPageLandscapePanel();
};

} // namespace golf
