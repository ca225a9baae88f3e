#pragma once
// The base of the parenting tools' window tests: the alimony window tests' set-up (a fresh
// settings folder, the 800 x 600 design screen, the bundled fonts, a reset model, a case entered
// as the case window's checks and the income windows leave it), and the child support run the
// case window's child support button makes after its checks.

#include "../alimony/AlimonyWindowTest.h"
#include "../platform/test_pdf_tools.h"

#include "engineui/ChildSupportRun.h"
#include "model/TheModel.h"
#include "platform/TestHarness.h"

#include <QString>
#include <QStringList>

class ParentingToolTest : public AlimonyWindowTest {
protected:
    // A child support run as the button makes it after its checks: the income figures
    // refreshed, the transfer in the case window's box.
    static void RunChildSupport()
    {
        RefreshBothIncomes();
        TheModel().AlimonyRunFlag = 0;
        CalculateCS();
    }

    // The lines of a PDF page as pdftotext lays them out, blanks run together, empty ones left
    // out, ligatures spelt out.
    static QStringList PageLines(const QString& pdf)
    {
        QStringList lines;
        for (const QString& line : pdftools::Text(pdf).split(QLatin1Char('\n'))) {
            QString simple = line.simplified();
            simple.replace(QChar(0xFB01), QStringLiteral("fi")).replace(QChar(0xFB02), QStringLiteral("fl"));
            if (!simple.isEmpty())
                lines << simple;
        }
        return lines;
    }
};
