#include "platform/DocumentSurface.h"
#include "platform/RtfReader.h"

#include "test_pdf_tools.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// A small document written the way word processors write them: header tables, an unknown
// starred group, control words at line ends, hex escapes and quotes.
const char* const kSample =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n"
    "{\\fonttbl{\\f0\\froman\\fcharset0 Times New Roman;}{\\f1\\fswiss\\fcharset0 Arial{\\*\\falt Helv};}}\n"
    "{\\colortbl;\\red255\\green0\\blue0;}\n"
    "{\\info{\\title Secret Title}{\\author Someone}}\n"
    "{\\*\\generator Writer 1.0;}\n"
    "{\\stylesheet{\\s0 Normal;}}\n"
    "\\pard\\qc\\f1\\fs32\\b\n"
    "Family Law Article\\b0\\par\n"
    "\\pard\\ql\\f0\\fs24 Caf\\'e9 \\ldblquote quoted\\rdblquote  and \\{braces\\} and \\\\ back\\par\n"
    "Col1\\tab Col2\\line Next\\~line\\par\n"
    "{\\*\\foo unknown destination text}Visible{\\pict\\wmetafile8 0a0b0c0d}\\par\n"
    "\\b\n"
    "Bold\\b0  plain \\i italic\\i0  \\ul under\\ulnone  \\cf1 red\\cf0\\par\n"
    "Unicode \\u8364? sign \\emdash  dash\\par\n"
    "}";

const TextRun* RunWith(const RtfDocument& doc, const QString& text)
{
    for (const RtfParagraph& p : doc.paragraphs)
        for (const TextRun& r : p.runs)
            if (r.text.contains(text))
                return &r;
    return nullptr;
}

TEST(RtfReader, ReadsTextFormatAndSkipsWhatIsNotShown)
{
    const RtfDocument doc = ParseRtf(QString::fromLatin1(kSample));
    const QStringList lines = doc.PlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(doc.paragraphs.size(), 6u) << doc.PlainText().toStdString();
    ASSERT_EQ(lines.size(), 7);  // the \line break is a '\n' inside the third paragraph
    EXPECT_EQ(lines[0], QStringLiteral("Family Law Article"));
    EXPECT_EQ(lines[1], QString::fromUtf8("Café \u201Cquoted\u201D and {braces} and \\ back"));
    EXPECT_EQ(lines[2], QStringLiteral("Col1\tCol2"));
    EXPECT_EQ(lines[3], QString::fromUtf8("Next\u00A0line"));
    EXPECT_EQ(lines[4], QStringLiteral("Visible"));
    EXPECT_EQ(lines[5], QStringLiteral("Bold plain italic under red"));
    EXPECT_EQ(lines[6], QString::fromUtf8("Unicode \u20AC sign \u2014 dash"));

    EXPECT_EQ(doc.paragraphs[0].format.align, TextAlign::Center);
    EXPECT_EQ(doc.paragraphs[1].format.align, TextAlign::Left);

    const TextRun* title = RunWith(doc, QStringLiteral("Family"));
    ASSERT_TRUE(title);
    EXPECT_TRUE(title->font.bold);
    EXPECT_EQ(title->font.name, QStringLiteral("Arial")) << "the name without the alternate";
    EXPECT_DOUBLE_EQ(title->font.size, 16.0);

    // "\b" at a line end and "Bold" on the next line: bold text, not a control word "\bBold".
    const TextRun* bold = RunWith(doc, QStringLiteral("Bold"));
    ASSERT_TRUE(bold);
    EXPECT_TRUE(bold->font.bold);
    EXPECT_EQ(bold->font.name, QStringLiteral("Times New Roman"));
    EXPECT_DOUBLE_EQ(bold->font.size, 12.0);
    EXPECT_FALSE(RunWith(doc, QStringLiteral("plain"))->font.bold);
    EXPECT_TRUE(RunWith(doc, QStringLiteral("italic"))->font.italic);
    EXPECT_TRUE(RunWith(doc, QStringLiteral("under"))->font.underline);
    EXPECT_EQ(RunWith(doc, QStringLiteral("red"))->color, QColor(255, 0, 0));
}

TEST(RtfReader, OddInputNeverHangsOrThrows)
{
    const char* const cases[] = {
        "",                        // nothing
        "plain text, no rtf",      // not RTF at all
        "{\\rtf1 unclosed {\\b group",
        "}}}} {\\rtf1 text}",      // stray closing braces
        "{\\rtf1 \\'zz bad hex \\'4",
        "{\\rtf1 \\u-3913?\\u",    // negative code, truncated word
        "{\\rtf1 \\bin5 abcdefgh}",
        "\\",
    };
    for (const char* c : cases) {
        SCOPED_TRACE(c);
        const RtfDocument doc = ParseRtf(QString::fromLatin1(c));
        DocumentSurface s;
        s.StartDoc();
        RenderRtfDocument(s, doc);
        s.EndDoc();
        EXPECT_GE(s.PageCount(), 1);
    }
    EXPECT_EQ(ParseRtf(QStringLiteral("{\\rtf1 unclosed {\\b group")).PlainText(), QStringLiteral("unclosed group"));
    EXPECT_EQ(ParseRtf(QStringLiteral("{\\rtf1 \\bin5 abcdefgh}")).PlainText(), QStringLiteral("fgh"));
}

// Numbers in a damaged file used as lengths, counts or characters: each row once crashed the
// reader or gave text that is not in the document.
TEST(RtfReader, DamagedNumbersAreCheckedAgainstTheText)
{
    const struct {
        const char* rtf;
        const char16_t* text;
    } cases[] = {
        {"{\\rtf1 before\\bin2147483634 after}", u"before"},     // length near the int limit
        {"{\\rtf1 before\\bin2147483647 after}", u"before"},
        {"{\\rtf1 before\\bin99999999999999999999 after}", u"before"},  // longer than any int
        {"{\\rtf1 a\\bin-5 b}", u"ab"},                           // negative length skips nothing
        {"{\\rtf1 \\u70000?x}", u"\uFFFDx"},                       // no UTF-16 code unit
        {"{\\rtf1 \\u-70000?x}", u"\uFFFDx"},
        {"{\\rtf1 \\u2147483647?x}", u"\uFFFDx"},
        {"{\\rtf1 \\u-2147483648?x}", u"\uFFFDx"},
        {"{\\rtf1 \\u-3913?x}", u"\uF0B7x"},                       // a code unit written negative
        {"{\\rtf1 \\u65535?x}", u"\uFFFFx"},
        {"{\\rtf1 \\uc2147483647\\u8364 abc\\par next}", u"\u20AC\nnext"},  // huge fallback count
        {"{\\rtf1 a\\'-1b}", u"a-1b"},                              // not two hex digits
        {"{\\rtf1 a\\' fb}", u"a fb"},
        {"{\\rtf1 a\\'e", u"ae"},                                   // cut off after the escape
        {"{\\rtf1 a\\'", u"a"},
        {"{\\rtf1 \\fs99999999999 x}", u"x"},                       // number longer than ten digits
        {"{\\rtf1 \\cf-2147483648 x\\cf2147483647 y}", u"xy"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rtf);
        EXPECT_EQ(ParseRtf(QString::fromLatin1(c.rtf)).PlainText(), QString::fromUtf16(c.text));
    }
    // A digit outside ASCII is text, not a number.
    EXPECT_EQ(ParseRtf(QString::fromUtf16(u"{\\rtf1 \\fs\u0664\u0668 x}")).PlainText(), QString::fromUtf16(u"\u0664\u0668 x"));
}

TEST(RtfReader, FontSizeStaysWithinWhatTheRendererCanDraw)
{
    const RtfDocument doc = ParseRtf(QStringLiteral("{\\rtf1 \\fs2147483647 huge\\fs3276  biggest}"));
    const TextRun* huge = RunWith(doc, QStringLiteral("huge"));
    ASSERT_TRUE(huge);
    EXPECT_DOUBLE_EQ(huge->font.size, 1638.0);
    EXPECT_DOUBLE_EQ(RunWith(doc, QStringLiteral("biggest"))->font.size, 1638.0);
}

TEST(RtfReader, DeepNestingRestoresTheOuterFormat)
{
    // Far deeper than any real document: the groups beyond the reader's limit share one
    // state, and closing them all gives back the format outside.
    const int depth = 200000;
    QString rtf = QStringLiteral("{\\rtf1 ");
    rtf += QString(QStringLiteral("{\\b ")).repeated(depth);
    rtf += QStringLiteral("deep");
    rtf += QString(depth, QLatin1Char('}'));
    rtf += QStringLiteral(" plain}");
    const RtfDocument doc = ParseRtf(rtf);
    EXPECT_EQ(doc.PlainText(), QStringLiteral("deep plain"));
    ASSERT_TRUE(RunWith(doc, QStringLiteral("deep")));
    EXPECT_TRUE(RunWith(doc, QStringLiteral("deep"))->font.bold);
    EXPECT_FALSE(RunWith(doc, QStringLiteral("plain"))->font.bold);

    // Only opening braces, as a truncated or garbage file may hold.
    EXPECT_EQ(ParseRtf(QString(depth, QLatin1Char('{')) + QStringLiteral("x")).PlainText(), QStringLiteral("x"));
}

TEST(RtfReader, RenderedDocumentFlowsOverPagesAndReachesThePdf)
{
    QString rtf = QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 DejaVu Sans;}}\\f0\\fs24\n");
    for (int i = 1; i <= 80; ++i)
        rtf += QStringLiteral("\\pard\\qj Paragraph %1 of the statute text, long enough to wrap across the whole "
                              "width of the page between the margins once or twice.\\par\n")
                   .arg(i);
    rtf += QStringLiteral("\\page Last page\\par}");

    DocumentSurface s;
    s.StartDoc();
    s.SetMarginBottom(400);
    s.SetMarginTop(720);
    s.SetMarginLeft(720);
    s.SetMarginRight(720);
    s.RenderRtf(rtf);
    s.EndDoc();
    ASSERT_GE(s.PageCount(), 4);
    EXPECT_TRUE(s.PageText(s.PageCount()).startsWith(QStringLiteral("Last page")));
    EXPECT_EQ(s.FindText(QStringLiteral("Paragraph 80 of"), 1, 0).page, s.PageCount() - 1);

    if (!pdftools::Available())
        GTEST_SKIP() << "poppler-utils not installed";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("statute.pdf"));
    ASSERT_TRUE(s.SaveAsPdf(pdf));
    const QString text = pdftools::Text(pdf, false).simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("Paragraph 1 of the statute text")));
    EXPECT_TRUE(text.contains(QStringLiteral("Last page")));
    EXPECT_LT(text.indexOf(QStringLiteral("Paragraph 2 of")), text.indexOf(QStringLiteral("Paragraph 3 of")));
}

TEST(RtfReader, FileReadingKeepsLineEndsAndAMissingFileIsEmpty)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("doc.rtf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{\\rtf1\\ansi\r\n\\b\r\nBold \\'e9\\b0\\par\r\n}");
    file.close();
    const RtfDocument doc = ParseRtf(ReadRtfFile(path));
    ASSERT_EQ(doc.paragraphs.size(), 1u);
    EXPECT_EQ(doc.PlainText(), QString::fromUtf8("Bold é"));
    EXPECT_TRUE(doc.paragraphs[0].runs[0].font.bold);

    QElapsedTimer timer;
    timer.start();
    const QString missing = ReadRtfFile(dir.filePath(QStringLiteral("Maryland_User_Manual.rtf")));
    EXPECT_TRUE(missing.isEmpty());
    DocumentSurface s;
    s.StartDoc();
    s.RenderRtf(missing);
    s.EndDoc();
    EXPECT_EQ(s.PageCount(), 1);
    EXPECT_TRUE(s.PageTexts(1).isEmpty());
    EXPECT_LT(timer.elapsed(), 2000);
}

}  // namespace
