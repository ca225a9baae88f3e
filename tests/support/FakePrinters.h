#pragma once
// The printers a test program sees: none, or the ones a test sets up, never the machine's. Qt's
// print support on Linux asks the system's printing library (CUPS) which printers there are, which
// one is the default and what paper each takes. The test programs define the few functions it asks
// (FakePrinters.cpp) and export them, so the print support finds these before the library's own:
// a test program starts with no printer at all, as a machine without one, whatever the machine
// running it has; a test may set up printers of its own, each with the paper it defaults to.
// A job sent to one of them goes nowhere.
//
//   fakeprinters::Scope printers({{"Office_A4", "A4"}});   // the default printer takes A4
//   QPrinter printer;                                       // on "Office_A4"
//
// Paper names are the printing system's: "Letter", "Legal", "A4". Each printer offers all three.

#include <QString>

#include <vector>

namespace fakeprinters {

struct FakePrinter {
    QString name;
    QString defaultPaper;
};

// The printers from now on, the first of them the default one; none when empty.
void SetPrinters(const std::vector<FakePrinter>& printers);

// True when the print support asks these stand-ins (it does on Linux with CUPS support); a test
// that needs a printer skips otherwise.
bool Available();

// Printers set up for as long as the object lives; none again afterwards.
class Scope {
public:
    explicit Scope(const std::vector<FakePrinter>& printers) { SetPrinters(printers); }
    ~Scope() { SetPrinters({}); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
};

} // namespace fakeprinters
