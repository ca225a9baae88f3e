#include "FakePrinters.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QPrinterInfo>

#if defined(__linux__)
#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#endif

namespace fakeprinters {

namespace {

std::vector<FakePrinter>& Printers()
{
    static std::vector<FakePrinter> printers;
    return printers;
}

bool asked = false;  // the print support called a stand-in

const FakePrinter* Find(const char* name)
{
    if (Printers().empty())
        return nullptr;
    if (!name)
        return &Printers().front();
    for (const FakePrinter& p : Printers())
        if (p.name == QString::fromLocal8Bit(name))
            return &p;
    return nullptr;
}

// A printer description with three papers, `paper` the default; sizes and printable areas in
// points, a quarter inch of margin all round.
QByteArray Description(const FakePrinter& printer)
{
    const QByteArray paper = printer.defaultPaper.toLatin1();
    const struct {
        const char* name;
        int width, height;
    } papers[] = {{"Letter", 612, 792}, {"Legal", 612, 1008}, {"A4", 595, 842}};
    QByteArray sizes, regions, areas, dimensions;
    for (const auto& p : papers) {
        const QByteArray w = QByteArray::number(p.width), h = QByteArray::number(p.height);
        const QByteArray code = "\"<</PageSize[" + w + " " + h + "]>>setpagedevice\"\n";
        sizes += QByteArray("*PageSize ") + p.name + ": " + code;
        regions += QByteArray("*PageRegion ") + p.name + ": " + code;
        areas += QByteArray("*ImageableArea ") + p.name + ": \"18 18 " + QByteArray::number(p.width - 18) + " " +
                 QByteArray::number(p.height - 18) + "\"\n";
        dimensions += QByteArray("*PaperDimension ") + p.name + ": \"" + w + " " + h + "\"\n";
    }
    return "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n*LanguageVersion: English\n"
           "*LanguageEncoding: ISOLatin1\n*PCFileName: \"TESTPRN.PPD\"\n*Manufacturer: \"Test\"\n"
           "*Product: \"(Test Printer)\"\n*ModelName: \"Test Printer\"\n*ShortNickName: \"Test Printer\"\n"
           "*NickName: \"Test Printer\"\n*PSVersion: \"(3010.000) 0\"\n*LanguageLevel: \"3\"\n"
           "*ColorDevice: True\n*DefaultColorSpace: RGB\n"
           "*OpenUI *PageSize: PickOne\n*OrderDependency: 10 AnySetup *PageSize\n*DefaultPageSize: " +
           paper + "\n" + sizes + "*CloseUI: *PageSize\n" +
           "*OpenUI *PageRegion: PickOne\n*OrderDependency: 10 AnySetup *PageRegion\n*DefaultPageRegion: " + paper +
           "\n" + regions + "*CloseUI: *PageRegion\n" + "*DefaultImageableArea: " + paper + "\n" + areas +
           "*DefaultPaperDimension: " + paper + "\n" + dimensions;
}

} // namespace

void SetPrinters(const std::vector<FakePrinter>& printers)
{
    Printers() = printers;
}

bool Available()
{
    asked = false;
    (void)QPrinterInfo::availablePrinterNames();
    return asked;
}

} // namespace fakeprinters

#if defined(__linux__)
// The printing library's own types and the functions the print support calls, as the library
// declares them. The destinations handed out are made by the library itself, so that the print
// support frees them with the library's own function.
extern "C" {

struct cups_option_s {
    char* name;
    char* value;
};
struct cups_dest_s {
    char* name;
    char* instance;
    int is_default;
    int num_options;
    cups_option_s* options;
};
struct _http_s;

__attribute__((visibility("default"))) int cupsGetDests(cups_dest_s** dests);
__attribute__((visibility("default"))) cups_dest_s* cupsGetNamedDest(_http_s* http, const char* name,
                                                                     const char* instance);
__attribute__((visibility("default"))) const char* cupsGetPPD(const char* name);
__attribute__((visibility("default"))) int cupsPrintFile(const char* name, const char* filename, const char* title,
                                                         int num_options, cups_option_s* options);

} // extern "C"

namespace {

using AddDest = int (*)(const char* name, const char* instance, int num_dests, cups_dest_s** dests);

// The library's cupsAddDest, from the library the print support loaded.
AddDest LibraryAddDest()
{
    static AddDest add = [] {
        void* library = dlopen("libcups.so.2", RTLD_LAZY | RTLD_NOLOAD);
        return library ? reinterpret_cast<AddDest>(dlsym(library, "cupsAddDest")) : nullptr;
    }();
    return add;
}

// The printers as the library's destinations, the default one marked.
int Destinations(const fakeprinters::FakePrinter* only, cups_dest_s** dests)
{
    *dests = nullptr;
    const AddDest add = LibraryAddDest();
    if (!add)
        return 0;
    int count = 0;
    for (const fakeprinters::FakePrinter& p : fakeprinters::Printers()) {
        if (only && &p != only)
            continue;
        count = add(p.name.toLocal8Bit().constData(), nullptr, count, dests);
    }
    for (int i = 0; i < count; ++i)
        (*dests)[i].is_default =
            QString::fromLocal8Bit((*dests)[i].name) == fakeprinters::Printers().front().name ? 1 : 0;
    return count;
}

} // namespace

int cupsGetDests(cups_dest_s** dests)
{
    fakeprinters::asked = true;
    return Destinations(nullptr, dests);
}

cups_dest_s* cupsGetNamedDest(_http_s*, const char* name, const char* instance)
{
    fakeprinters::asked = true;
    const fakeprinters::FakePrinter* printer = instance ? nullptr : fakeprinters::Find(name);
    cups_dest_s* dests = nullptr;
    return printer && Destinations(printer, &dests) == 1 ? dests : nullptr;
}

// A new file holding the printer's description: the caller removes it, as it would the
// library's copy.
const char* cupsGetPPD(const char* name)
{
    fakeprinters::asked = true;
    const fakeprinters::FakePrinter* printer = name ? fakeprinters::Find(name) : nullptr;
    if (!printer)
        return nullptr;
    static thread_local QByteArray path;
    path = QFile::encodeName(QDir::tempPath() + QStringLiteral("/fake-printer-XXXXXX.ppd"));
    const int fd = mkstemps(path.data(), 4);
    if (fd < 0)
        return nullptr;
    const QByteArray text = fakeprinters::Description(*printer);
    const bool written = write(fd, text.constData(), static_cast<size_t>(text.size())) == text.size();
    close(fd);
    if (!written) {
        unlink(path.constData());
        return nullptr;
    }
    return path.constData();
}

// A job for one of the printers goes nowhere (job number 1); none reaches the machine's.
int cupsPrintFile(const char* name, const char*, const char*, int, cups_option_s*)
{
    return name && fakeprinters::Find(name) ? 1 : 0;
}
#endif
