// Every help page is well formed: its elements balanced and each where it
// belongs, no text outside the page's structure and no stray entity, so that
// no sentence is lost or shown half.

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Elements without a closing tag.
const QSet<QString> voidElements { QStringLiteral("meta"), QStringLiteral("link"), QStringLiteral("img"),
    QStringLiteral("br"), QStringLiteral("hr"), QStringLiteral("col") };

// Elements whose own text is no part of the page: only their child
// elements are shown.
const QSet<QString> noTextIn { QStringLiteral("html"), QStringLiteral("head"), QStringLiteral("dl"),
    QStringLiteral("ul"), QStringLiteral("ol"), QStringLiteral("table"), QStringLiteral("tbody"),
    QStringLiteral("thead"), QStringLiteral("tr") };

// The elements that stand only in one of the given ones.
QStringList parentsOf(const QString &element)
{
    // Only the direct parent counts, and a tr may stand straight in a table. An element missing
    // from the table gets an empty list, which structureFaults takes as no restriction.
    static const QHash<QString, QStringList> parents {
        { QStringLiteral("dt"), { QStringLiteral("dl") } },
        { QStringLiteral("dd"), { QStringLiteral("dl") } },
        { QStringLiteral("li"), { QStringLiteral("ul"), QStringLiteral("ol") } },
        { QStringLiteral("tr"),
            { QStringLiteral("table"), QStringLiteral("tbody"), QStringLiteral("thead") } },
        { QStringLiteral("td"), { QStringLiteral("tr") } },
        { QStringLiteral("th"), { QStringLiteral("tr") } },
        { QStringLiteral("head"), { QStringLiteral("html") } },
        { QStringLiteral("body"), { QStringLiteral("html") } },
        { QStringLiteral("title"), { QStringLiteral("head") } },
    };
    return parents.value(element);
}

// What is wrong with the text `text`: an ampersand that starts no entity, or
// an entity's rest without its ampersand; empty when nothing is.
QString entityFault(const QString &text)
{
    // The semicolon is required, and the anchor holds the match to the ampersand where the view
    // passed to it begins.
    static const QRegularExpression entity(
        QStringLiteral("^&(#[0-9]+|#x[0-9a-fA-F]+|[a-zA-Z][a-zA-Z0-9]*);"));
    // Names are compared with case, so "&AMP;" is reported. A page that needs another named entity
    // needs its name added here.
    static const QSet<QString> named { QStringLiteral("amp"), QStringLiteral("lt"), QStringLiteral("gt"),
        QStringLiteral("quot"), QStringLiteral("nbsp"), QStringLiteral("apos") };
    // Checks each ampersand in turn and returns at the first fault. For "Par & SI" the ampersand
    // is at 4, no semicolon follows, and the message quotes "& SI".
    for (qsizetype at = text.indexOf(QLatin1Char('&')); at >= 0;
         at = text.indexOf(QLatin1Char('&'), at + 1)) {
        const auto match = entity.match(QStringView(text).mid(at));
        if (!match.hasMatch())
            return QStringLiteral("an ampersand that starts no entity: \"%1\"").arg(text.mid(at, 12));
        const QString name = match.captured(1);
        if (!name.startsWith(QLatin1Char('#')) && !named.contains(name))
            return QStringLiteral("an unknown entity \"&%1;\"").arg(name);
    }
    // Looks for numeric references only. In "player#39;s" the character before # is "r", so "#39;"
    // is reported; in "&#39;" it is the ampersand, so nothing matches. The start-of-text choice
    // catches a rest that directly follows a tag.
    static const QRegularExpression bare(QStringLiteral("(^|[^&])(#[0-9]+;|#x[0-9a-fA-F]+;)"));
    const auto match = bare.match(text);
    if (match.hasMatch())
        return QStringLiteral("an entity without its ampersand: \"%1\"").arg(match.captured(2));
    return {};
}

// The faults of a page's source, one line each; none for a sound page.
QStringList structureFaults(const QString &source)
{
    // One pass over the tags, with the open elements kept as a stack. The text before each tag is
    // checked against the stack as it stands before that tag changes it.
    QStringList faults;
    // Comments come first, or the second choice would end one at the first ">" inside it. Quoted
    // attribute values may hold ">". Group 1 is the closing slash, 2 the name and 3 the
    // attributes; comments and declarations leave group 2 empty.
    static const QRegularExpression token(
        QStringLiteral("<!--.*?-->|<![^>]*>|<(/?)([a-zA-Z][a-zA-Z0-9]*)((?:[^>\"']|\"[^\"]*\"|'[^']*')*)>"),
        QRegularExpression::DotMatchesEverythingOption);
    QStringList open;
    qsizetype at = 0;
    const auto lineOf
        = [&source](qsizetype position) { return source.left(position).count(QLatin1Char('\n')) + 1; };
    // Uses the stack as it is at the time of the call. White space passes anywhere, such as the
    // line break after the doctype, but "&nbsp;" counts as text since the source is not decoded.
    const auto checkText = [&](qsizetype from, qsizetype to) {
        const QString text = source.mid(from, to - from);
        if (text.trimmed().isEmpty())
            return;
        const QString where
            = open.isEmpty() ? QStringLiteral("outside <html>") : QStringLiteral("in <%1>").arg(open.last());
        // Text and place are filled in by one arg call, so a "%3" within the page's text is not
        // taken for a placeholder. This fault goes in before the entity fault, and the cases below
        // compare only the first one.
        if (open.isEmpty() || noTextIn.contains(open.last()))
            faults << QStringLiteral("line %1: text \"%2\" %3").arg(lineOf(from)).arg(text.trimmed(), where);
        if (const QString fault = entityFault(text); !fault.isEmpty())
            faults << QStringLiteral("line %1: %2").arg(lineOf(from)).arg(fault);
    };
    for (auto found = token.globalMatch(source); found.hasNext();) {
        const auto match = found.next();
        checkText(at, match.capturedStart());
        // Moved on before comments and declarations are skipped, so their contents are never
        // checked as text.
        at = match.capturedEnd();
        if (match.captured(2).isEmpty())
            continue;
        const int line = lineOf(match.capturedStart());
        const QString name = match.captured(2).toLower();
        // Attributes follow the same entity rules, so a link with "?a=1&b=2" has to write its
        // ampersand as "&amp;".
        if (const QString fault = entityFault(match.captured(3)); !fault.isEmpty())
            faults << QStringLiteral("line %1: <%2> has %3").arg(line).arg(name, fault);
        if (match.captured(1).isEmpty()) {
            const QStringList parents = parentsOf(name);
            // The join completes the brackets in the message: an li in a p gives "<li> in <p>, not
            // in <ul> or <ol>".
            if (!parents.isEmpty() && (open.isEmpty() || !parents.contains(open.last())))
                faults << QStringLiteral("line %1: <%2> in <%3>, not in <%4>")
                              .arg(line)
                              .arg(name, open.isEmpty() ? QStringLiteral("nothing") : open.last(),
                                  parents.join(QStringLiteral("> or <")));
            if (open.isEmpty() && name != QLatin1String("html"))
                faults << QStringLiteral("line %1: <%2> outside <html>").arg(line).arg(name);
            // A misplaced element is opened all the same, so that its own closing tag does not
            // raise a second fault.
            if (!voidElements.contains(name) && !match.captured(3).trimmed().endsWith(QLatin1Char('/')))
                open << name;
        } else if (voidElements.contains(name)) {
            faults << QStringLiteral("line %1: </%2> closes an element that has no end").arg(line).arg(name);
        } else if (open.isEmpty() || open.last() != name) {
            faults << QStringLiteral("line %1: </%2> where <%3> is open")
                          .arg(line)
                          .arg(name, open.isEmpty() ? QStringLiteral("nothing") : open.last());
            // Back to the element it closes, if it is open at all.
            const qsizetype opened = open.lastIndexOf(name);
            // For "<p>One <b>two</p>" the stack is html, body, p, b; p is at 2, so the stack
            // shrinks to html, body and one slip gives one fault. A closing tag that matches
            // nothing open leaves the stack alone.
            if (opened >= 0)
                open.resize(opened);
        } else {
            open.removeLast();
        }
    }
    // The text after the last tag has no tag behind it to trigger the check.
    checkText(at, source.size());
    if (!open.isEmpty())
        faults << QStringLiteral("at the end <%1> is still open").arg(open.join(QStringLiteral("> <")));
    return faults;
}

QString page(const QString &body)
{
    return QStringLiteral(
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head><meta charset=\"utf-8\"><title>T</title>"
        "</head>\n<body>\n%1\n</body>\n</html>\n")
        .arg(body);
}

// Tries the checker on small pages with known faults, so that a clean result for the real pages
// means something. A sound page must give no fault at all; a broken one must give the expected
// words in its first fault, which makes the order of the checks matter.
TEST(HelpPageStructure, ABrokenPageIsFoundAndASoundOneIsNot)
{
    const struct
    {
        const char *what;
        const char *body;
        const char *fault; // a part of the first fault; none for a sound page
    } cases[] = {
        { "a sound page", "<h1>A</h1><p>One&#39;s &amp; two</p><dl><dt>A</dt><dd>B<br>C</dd></dl>", nullptr },
        { "a list, a table and a picture",
            "<ul class=\"see\"><li><a "
            "href=\"A.html\">A</a></li></ul><table><tr><th>M</th><td>W</td></tr></table>"
            "<p class=\"picture\"><img src=\"a.png\" alt=\"a &amp; b\"></p>",
            nullptr },
        // The round's description as it once was: a second </dd> and the
        // rest of a sentence between the list's entries.
        { "text outside the list's entries",
            "<dl>\n<dt>Round</dt><dd>The round the card is for. Only rounds not yet complete that still lack "
            "a "
            "competitor Only rounds not yet complete are offered.</dd>#39;s card are offered.</dd>\n"
            "<dt>Player</dt><dd>The competitor who played.</dd>\n</dl>",
            "text \"#39;s card are offered.\" in <dl>" },
        { "an entity without its ampersand", "<p>The player#39;s card.</p>",
            "an entity without its ampersand" },
        { "an ampersand that starts no entity", "<p>Par & SI</p>", "an ampersand that starts no entity" },
        { "an unknown entity", "<p>&rsqou;</p>", "an unknown entity" },
        { "an element left open", "<p>One <b>two</p>", "</p> where <b> is open" },
        { "an element closed twice", "<p>One</p></p>", "</p> where <body> is open" },
        { "a list entry outside its list", "<p><dd>B</dd></p>", "<dd> in <p>, not in <dl>" },
        { "text straight in a table", "<table>Note<tr><td>A</td></tr></table>", "text \"Note\" in <table>" },
    };
    for (const auto &c : cases) {
        const QStringList faults = structureFaults(page(QString::fromUtf8(c.body)));
        if (!c.fault) {
            EXPECT_TRUE(faults.isEmpty()) << c.what << ": " << faults.join(QLatin1Char('\n')).toStdString();
            continue;
        }
        // Ends the test here on an empty list, as first() needs an element.
        ASSERT_FALSE(faults.isEmpty()) << c.what;
        EXPECT_TRUE(faults.first().contains(QString::fromUtf8(c.fault)))
            << c.what << ": " << faults.first().toStdString();
    }
    // Outside the page's <html>, and a page cut short.
    EXPECT_TRUE(structureFaults(page(QString()) + QStringLiteral("trailing words"))
                    .join(QLatin1Char(' '))
                    .contains(QStringLiteral("outside <html>")));
    // Sixty characters end just before the ">" of the meta tag. The cut tag is then read as text
    // in the head and reported first, so all faults are joined before looking for the open html
    // and head.
    EXPECT_TRUE(structureFaults(page(QString()).left(60))
                    .join(QLatin1Char(' '))
                    .contains(QStringLiteral("still open")));
}

TEST(HelpPageStructure, EveryPageIsWellFormed)
{
    const QDir pages(QStringLiteral(FV_HELP_PAGES_DIR));
    const QStringList names = pages.entryList({ QStringLiteral("*.html") }, QDir::Files, QDir::Name);
    // A missing or empty folder also gives an empty list, and the loop would then pass without
    // checking a page.
    ASSERT_FALSE(names.isEmpty());
    for (const QString &name : names) {
        QFile file(pages.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QStringList faults = structureFaults(QString::fromUtf8(file.readAll()));
        // Does not stop the loop, so one run reports the faults of all the pages it can open.
        EXPECT_TRUE(faults.isEmpty()) << name.toStdString() << ":\n"
                                      << faults.join(QLatin1Char('\n')).toStdString();
    }
}

} // namespace
