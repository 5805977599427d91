/*
 * Builds the widget tree of one printed page: a main panel for the content and, with header, a
 * banner above it and a footer below. The subclasses choose the main panel, and setPage() puts the
 * content into it. Without header the label pointers stay null, so the setters and getters test
 * them first. Qt's parent links own the parts, except for borrowed content, which the destructor
 * detaches.
 */
#include "golf/print/PrintPageFrame.h"

#include "golf/print/PrintStyle.h"
#include "golf/ui/widgets/PlainLabel.h"

#include <QPainter>

namespace golf {

namespace {

void paintWhite(QWidget *widget)
{
    // PageRenderer draws a widget's background only when this flag is set, so the palette colour
    // alone would not reach the paper.
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, PrintStyle::pageColour());
    widget->setPalette(palette);
}

// The page title over the print banner.
class BannerLabel : public QLabel
{
public:
    explicit BannerLabel(QWidget *parent)
        : QLabel(parent)
    {
        setTextFormat(Qt::PlainText);
        setText(QStringLiteral("Title"));
        setFont(PrintStyle::titleFont());
        setAlignment(Qt::AlignCenter);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), PrintStyle::tableHeaderBackground());
        const QPixmap image = PrintStyle::banner();
        // The image keeps its own size and is centred: one 600 wide in the 644 banner starts at
        // 22. The title is drawn after it to lie on top.
        if (!image.isNull())
            painter.drawPixmap((width() - image.width()) / 2, (height() - image.height()) / 2, image);
        painter.setPen(PrintStyle::titleColour());
        painter.setFont(font());
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
    }
};

QLabel *footerLabel(const QString &text, const QFont &font, Qt::Alignment alignment, QWidget *parent)
{
    auto *label = plainLabel(text, parent);
    label->setFont(font);
    label->setAlignment(alignment | Qt::AlignVCenter);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, PrintStyle::titleColour());
    label->setPalette(palette);
    return label;
}

} // namespace

PrintPageFrame::PrintPageFrame(bool withHeader, QWidget *mainPanel)
    : header(withHeader)
    , main(mainPanel)
{
    resize(FrameWidth, FrameHeight);
    paintWhite(this);
    main->setParent(this);
    paintWhite(main);
    if (!header) {
        main->setGeometry(0, 0, MAINWIDTH, 960);
        return;
    }
    titleLabel = new BannerLabel(this);
    titleLabel->setGeometry(0, 0, MAINWIDTH, 34);
    // The content runs from 50 to 980, which leaves 5 units before the footer at 985; the footer's
    // 15 units then end at FrameHeight, 1000.
    main->setGeometry(0, 50, MAINWIDTH, MAINHEIGHT);
    webLab = footerLabel(PrintStyle::webAddress(), PrintStyle::smallButtonFont(), Qt::AlignLeft, this);
    webLab->setGeometry(20, 985, 150, 15);
    pageLab = footerLabel(QStringLiteral("Page"), PrintStyle::labelFont(), Qt::AlignRight, this);
    pageLab->setGeometry(285, 985, 38, 15);
    pageNo = footerLabel(QStringLiteral("1"), PrintStyle::labelFont(), Qt::AlignLeft, this);
    pageNo->setGeometry(333, 985, 38, 15);
    icon = footerLabel(QString(), PrintStyle::labelFont(), Qt::AlignLeft, this);
    // The icon shrinks whole into the footer line's height, left of the web
    // address.
    const QPixmap appIcon = PrintStyle::applicationIcon();
    if (!appIcon.isNull())
        icon->setPixmap(
            appIcon.scaled(FOOTERHEIGHT, FOOTERHEIGHT, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    icon->setGeometry(0, 985, FOOTERHEIGHT, FOOTERHEIGHT);
}

PrintPageFrame::~PrintPageFrame()
{
    // This must happen here, as the QWidget base destructor deletes whatever is still a child.
    // Content that has since moved to another parent is left alone, and the QPointer is null if
    // the content was deleted meanwhile.
    if (borrowed && borrowed->parentWidget() == main) {
        borrowed->hide();
        borrowed->setParent(nullptr);
    }
}

void PrintPageFrame::setPage(QWidget *content, const QString &title, Content ownership)
{
    if (titleLabel)
        titleLabel->setText(title);
    // The title is already set at this point, so a page without content still carries it.
    if (!content)
        return;
    content->setParent(main);
    // setParent() hides a widget, and PageRenderer skips hidden children, so without this call the
    // content would be missing from the page.
    content->show();
    if (ownership == Content::Borrowed)
        borrowed = content;
}

void PrintPageFrame::setPageNumber(int number)
{
    if (pageNo)
        pageNo->setText(QString::number(number));
}

QString PrintPageFrame::title() const
{
    return titleLabel ? titleLabel->text() : QString();
}

QString PrintPageFrame::pageNumber() const
{
    return pageNo ? pageNo->text() : QString();
}

QString PrintPageFrame::webAddress() const
{
    return webLab ? webLab->text() : QString();
}

StandardPrintPagePanel::StandardPrintPagePanel(bool withHeader)
    : PrintPageFrame(withHeader, new QWidget)
{
}

LandscapePanel::LandscapePanel()
{
    paintWhite(this);
}

// The panel's type is what makes the page landscape: PageRenderer recognises a LandscapePanel by
// qobject_cast and turns and scales its children, while banner and footer, being its siblings,
// stay upright.
StandardPrintPageLandscapePanel::StandardPrintPageLandscapePanel()
    : PrintPageFrame(true, new LandscapePanel)
{
}

} // namespace golf

#include "moc_PrintPageFrame.cpp"
