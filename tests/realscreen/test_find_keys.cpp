// The find dialog on a real screen, used with the keyboard: the word typed into it, Enter finds
// it in the preview's document (its page shown, the match outlined), Enter again finds its next
// place; the dialog keeps the keyboard throughout, and closing it (its button, or the window
// manager's close key) leaves the preview active without a mark.
#include "RealScreen.h"
#include "Windows.h"

#include "caseentry/Form1.h"
#include "shell/FormFind.h"
#include "shell/FormVS.h"

#include <QString>

#include <vector>

using namespace platform;

namespace realscreen {
namespace {

struct Closing {
    const char* name;
    std::function<void(FormFind&)> close;
};

void PrintTo(const Closing& c, std::ostream* os) { *os << c.name; }

class FindKeysTest : public RealScreenTest, public ::testing::WithParamInterface<Closing> {};

struct Place {
    int page;
    qsizetype at;
};

// Where the word stands in the document, page by page, as the search reads the pages (any case).
std::vector<Place> PlacesOf(const DocumentSurface& document, const QString& word)
{
    std::vector<Place> places;
    for (int page = 1; page <= document.PageCount(); ++page) {
        const QString text = document.PageText(page);
        for (qsizetype at = text.indexOf(word, 0, Qt::CaseInsensitive); at >= 0;
             at = text.indexOf(word, at + word.size(), Qt::CaseInsensitive))
            places.push_back({page, at});
    }
    return places;
}

// The pages that show the find mark.
std::vector<int> MarkedPages(const DocumentSurface& document)
{
    std::vector<int> marked;
    for (int page = 1; page <= document.PageCount(); ++page)
        if (!document.Page(page)->markOps.empty())
            marked.push_back(page);
    return marked;
}

TEST_P(FindKeysTest, EnterFindsTheWordThenItsNextPlace)
{
    const Closing& c = GetParam();
    const QString word = QStringLiteral("preview");
    RunScenario([&] {
        Form1* f1 = StartAtCaseWindow();
        ASSERT_NE(f1, nullptr);
        FormVS* preview = OpenManualPreview(*f1);
        ASSERT_NE(preview, nullptr);
        const DocumentSurface& document = preview->VS;
        const std::vector<Place> places = OnGui([&] { return PlacesOf(document, word); });
        // The manual names the preview on one page and again on a later one.
        ASSERT_GE(places.size(), 2u);
        ASSERT_LT(places[0].page, places[1].page);

        FormFind* find = OpenFindAndType(*preview, word);
        ASSERT_NE(find, nullptr);

        for (int n = 0; n < 2; ++n) {
            SCOPED_TRACE(n == 0 ? "the first Enter" : "the second Enter");
            const int page = places[static_cast<size_t>(n)].page;
            XKey(QStringLiteral("Return"));
            EXPECT_TRUE(WaitFor([&] {
                return find->SearchPage() == page && preview->VS.PreviewPage() == page &&
                       MarkedPages(document) == std::vector<int>{page};
            }, 5000)) << "expected the match on page " << page << "; the search is on page "
                      << OnGui([find] { return find->SearchPage(); }) << ", the preview shows page "
                      << OnGui([preview] { return preview->VS.PreviewPage(); });
            EXPECT_TRUE(OnGui([find] { return IsActiveOnScreen(*find); })) << "the dialog lost the keyboard";
            EXPECT_EQ(OnGui([find] { return ControlLabel(QtFocusedControl(*find)); }), QStringLiteral("txtFind"));
        }

        c.close(*find);
        EXPECT_TRUE(WaitFor([] { return !IsInstanceLoaded<FormFind>(); })) << "the dialog did not close";
        EXPECT_TRUE(WaitFor([preview] { return IsActiveOnScreen(*preview); })) << "the preview is not active again";
        EXPECT_TRUE(OnGui([&] { return MarkedPages(document).empty(); })) << "a mark stayed in the preview";
    });
}

INSTANTIATE_TEST_SUITE_P(
    Closings, FindKeysTest,
    ::testing::Values(Closing{"ExitButton", [](FormFind& find) { ClickOn(find.Exit); }},
                      // Openbox closes the active window with Alt+F4: it must be the dialog.
                      Closing{"WindowManagerCloseKey", [](FormFind&) { XKey(QStringLiteral("alt+F4")); }}),
    [](const ::testing::TestParamInfo<Closing>& p) { return std::string(p.param.name); });

} // namespace
} // namespace realscreen
