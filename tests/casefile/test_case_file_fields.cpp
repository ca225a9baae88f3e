// The field table against the windows: every field that a control holds names a control of the
// program, of the kind its value needs.
#include "CaseFileTest.h"

using namespace platform;
using casefilecalc::FieldKind;

namespace {

class CaseFileFieldsTest : public CaseFileTest {};

TEST_F(CaseFileFieldsTest, EveryFieldNamesAControlOfItsKind)
{
    int controls = 0;
    for (const casefilecalc::Field& f : casefilecalc::Fields()) {
        SCOPED_TRACE(f.Number);
        Control* c = nullptr;
        ASSERT_NO_THROW(c = casefile::FieldControl(f.Number));
        switch (f.Kind) {
        case FieldKind::Text: EXPECT_NE(dynamic_cast<TextBox*>(c), nullptr); break;
        case FieldKind::Combo: EXPECT_NE(dynamic_cast<ComboBox*>(c), nullptr); break;
        case FieldKind::Option: EXPECT_NE(dynamic_cast<OptionButton*>(c), nullptr); break;
        case FieldKind::Check:
        case FieldKind::Visible:
        case FieldKind::WrittenOnly: EXPECT_NE(dynamic_cast<CheckBox*>(c), nullptr); break;
        default: EXPECT_EQ(c, nullptr); break;
        }
        if (c != nullptr) {
            ++controls;
            EXPECT_EQ(c->Name(), QString::fromLatin1(f.Control));
            EXPECT_EQ(c->Index(), f.Index);
        }
    }
    EXPECT_EQ(controls, 498 - 13 - 3);
}

} // namespace
