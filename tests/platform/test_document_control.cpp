// The document surface as a window's control: drawing on the control shows in its page view,
// and the page bar follows the shown page.
#include "platform/DocumentControl.h"
#include "platform/DocumentView.h"
#include "platform/Form.h"
#include "WindowTest.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace platform;

namespace {

class DocumentWindow : public Form {
public:
    DocumentWindow() : Form("DocumentWindow") { VS.Move(0, 0, 9000, 6000); }

    DocumentControl VS{this, "VS"};
};

QString BarText(const DocumentControl& vs)
{
    const auto* label = vs.View()->parentWidget()->findChild<QLabel*>();
    return label ? label->text() : QStringLiteral("(no page label)");
}

class DocumentControlTest : public platform::testing::WindowTest {};

TEST_F(DocumentControlTest, ShowsItsOwnDocumentAndPagesThroughIt)
{
    DocumentWindow w;
    DocumentControl& vs = w.VS;
    ASSERT_NE(vs.View(), nullptr);
    EXPECT_EQ(vs.View()->Surface(), static_cast<DocumentSurface*>(&vs));
    EXPECT_EQ(BarText(vs), QStringLiteral(" Page 0 of 0 "));

    vs.SetPreview(true);
    vs.StartDoc();
    vs.PrintParagraph(QStringLiteral("one"));
    vs.NewPage();
    vs.PrintParagraph(QStringLiteral("two"));
    vs.NewPage();
    vs.PrintParagraph(QStringLiteral("three"));
    vs.EndDoc();
    EXPECT_EQ(BarText(vs), QStringLiteral(" Page %1 of 3 ").arg(vs.View()->Page()));

    vs.View()->ShowPage(1);
    EXPECT_EQ(BarText(vs), QStringLiteral(" Page 1 of 3 "));
    vs.View()->NextPage();
    vs.View()->NextPage();
    vs.View()->NextPage();  // stays on the last page
    EXPECT_EQ(vs.View()->Page(), 3);
    EXPECT_EQ(BarText(vs), QStringLiteral(" Page 3 of 3 "));

    // The document's font, not a control font, is what the control reports.
    vs.SetFontSize(14);
    EXPECT_FALSE(vs.HasFont());
    EXPECT_EQ(vs.FontSize(), 14);

    vs.KillDoc();
    EXPECT_EQ(BarText(vs), QStringLiteral(" Page 0 of 0 "));
}

}  // namespace
