// Every window built from a layout table: the table fits the window (each row names a control of
// its style's kind, the keyboard numbers run without gaps), and applying it again to the window
// as built changes nothing, so nothing after the table quietly overrides it.
#include "ShellTestSupport.h"

#include "alimony/Form3.h"
#include "alimony/FormBonusAlm.h"
#include "calculators/Form72t.h"
#include "calculators/Form7.h"
#include "calculators/FormFin.h"
#include "caseentry/Form1.h"
#include "income/Form12.h"
#include "income/Form13.h"
#include "income/Form23.h"
#include "income/Form26.h"
#include "income/Form27.h"
#include "worksheet/Form9.h"
#include "worksheet/MDIForm1.h"
#include "parenting/Form16.h"
#include "parenting/FormDepends.h"
#include "parenting/FormOnight.h"
#include "results/Form18.h"
#include "results/Form5.h"
#include "results/FormBonusCS.h"

#include "platform/ControlDump.h"
#include "platform/Forms.h"
#include "platform/Layout.h"
#include "shell/Form14.h"
#include "shell/Form2.h"
#include "shell/Form20.h"
#include "shell/FormScaling.h"

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <utility>

using namespace platform;

namespace {

struct Window {
    const char* name;
    std::function<Form&()> build;
    std::span<const LayoutRow> table;
};

class LayoutTables : public ShellTest {};

TEST_F(LayoutTables, EveryTableFitsItsWindowAndIsWhatTheWindowShows)
{
    // The button colour window opens on the stored button settings: these are its design's.
    for (const auto& [key, value] : {std::pair{"ThemeColor", "8421504"}, std::pair{"BackColor", "12632319"},
                                     std::pair{"ForeColor", "0"}, std::pair{"VisualStyle", "False"},
                                     std::pair{"BorderStyle", "3"}})
        Put("Pellanor2024", key, value);
    const Window windows[] = {
        {"Form1", []() -> Form& { return FormInstance<Form1>(); }, Form1::DesignLayout()},
        {"Form9", []() -> Form& { return FormInstance<Form9>(); }, Form9::DesignLayout()},
        {"MDIForm1", []() -> Form& { return FormInstance<MDIForm1>(); }, MDIForm1::DesignLayout()},
        {"Form16", []() -> Form& { return FormInstance<Form16>(); }, Form16::DesignLayout()},
        {"FormDepends", []() -> Form& { return FormInstance<FormDepends>(); }, FormDepends::DesignLayout()},
        {"FormOnight", []() -> Form& { return FormInstance<FormOnight>(); }, FormOnight::DesignLayout()},
        {"Form5", []() -> Form& { return FormInstance<Form5>(); }, Form5::DesignLayout()},
        {"FormBonusCS", []() -> Form& { return FormInstance<FormBonusCS>(); }, FormBonusCS::DesignLayout()},
        {"Form18", []() -> Form& { return FormInstance<Form18>(); }, Form18::DesignLayout()},
        {"Form3", []() -> Form& { return FormInstance<Form3>(); }, Form3::DesignLayout()},
        {"FormBonusAlm", []() -> Form& { return FormInstance<FormBonusAlm>(); }, FormBonusAlm::DesignLayout()},
        {"FormFin", []() -> Form& { return FormInstance<FormFin>(); }, FormFin::DesignLayout()},
        {"Form7", []() -> Form& { return FormInstance<Form7>(); }, Form7::DesignLayout()},
        {"Form72t", []() -> Form& { return FormInstance<Form72t>(); }, Form72t::DesignLayout()},
        {"Form14", []() -> Form& { return FormInstance<Form14>(); }, Form14::DesignLayout()},
        {"FormScaling", []() -> Form& { return FormInstance<FormScaling>(); }, FormScaling::DesignLayout()},
        {"Form20", []() -> Form& { return FormInstance<Form20>(); }, Form20::DesignLayout()},
        {"Form2", []() -> Form& { return FormInstance<Form2>(); }, Form2::DesignLayout()},
        // Windows that place their controls in code hold their keyboard order in a table.
        {"Form12", []() -> Form& { return FormInstance<Form12>(); }, Form12::DesignLayout()},
        {"Form13", []() -> Form& { return FormInstance<Form13>(); }, Form13::DesignLayout()},
        {"Form26", []() -> Form& { return FormInstance<Form26>(); }, Form26::DesignLayout()},
        {"Form27", []() -> Form& { return FormInstance<Form27>(); }, Form27::DesignLayout()},
        {"Form23", []() -> Form& { return FormInstance<Form23>(); }, Form23::DesignLayout()},
    };
    for (const Window& w : windows) {
        SCOPED_TRACE(w.name);
        DiscardAllForms();
        Form& form = w.build();
        const QStringList problems = CheckLayout(form, w.table);
        EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();

        const QStringList built = DumpControls(form);
        ApplyLayout(form, w.table);
        const QStringList again = DumpControls(form);
        ASSERT_EQ(again.size(), built.size());
        for (qsizetype i = 0; i < built.size(); ++i)
            EXPECT_EQ(again[i].toStdString(), built[i].toStdString());
    }
    DiscardAllForms();
}

} // namespace
