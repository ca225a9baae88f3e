// Case files under the user's language: a case filled in every window (shared custody, whose
// file opens and saves again byte for byte) is saved under "C", under a decimal-comma and under
// the Turkish locale; the bytes are the same. The file saved under "C", opened under each of them,
// shows every window as under "C" without a word and saves again unchanged.
#include "LocaleTest.h"

#include "../casefile/CaseFileTest.h"

#include "platform/TestHarness.h"

#include <map>

using namespace platform;
using namespace platform::testing;

namespace {

class LocaleCaseFileTest : public CaseFileTest {};

TEST_F(LocaleCaseFileTest, SavedAndOpenedUnderEveryLocaleTheBytesOfC)
{
    const QString underC = File(QStringLiteral("C.QDX"));
    std::map<int, QString> openedUnderC;
    {
        testlocale::UserLocaleScope locale("C");
        ASSERT_TRUE(locale.Set());
        FillCase(Custody::Shared);
        SaveAs(underC);
        NewProgram();
        OpenFile(underC);
        openedUnderC = FieldStates();
    }
    const QByteArray bytes = Bytes(underC);
    ASSERT_FALSE(bytes.isEmpty());

    for (const char* name : testlocale::kUserLocales) {
        SCOPED_TRACE(name);
        testlocale::UserLocaleScope locale(name);
        ASSERT_TRUE(locale.Set());
        NewProgram();
        FillCase(Custody::Shared);
        const QString saved = File(QString::fromLatin1(name) + QStringLiteral(".QDX"));
        SaveAs(saved);
        EXPECT_EQ(Bytes(saved).toStdString(), bytes.toStdString()) << "saved under " << name;

        NewProgram();
        OpenFile(underC);
        EXPECT_TRUE(ShownOfKind(QStringLiteral("Box")).empty()) << "a good file opens without a word";
        ExpectSameStates(openedUnderC, FieldStates());
        const QString again = File(QString::fromLatin1(name) + QStringLiteral("-again.QDX"));
        SaveAs(again);
        EXPECT_EQ(Bytes(again).toStdString(), bytes.toStdString()) << "opened and saved again under " << name;
    }
}

}  // namespace
