#include "worksheetcalc/WorksheetBoxes.h"

#include <initializer_list>

namespace worksheetcalc {

std::string_view TextOf(const WorksheetBoxTexts& texts, BoxId box)
{
    const auto it = texts.find(box);
    return it == texts.end() ? std::string_view() : std::string_view(it->second);
}

void ApplyWrites(WorksheetBoxTexts& texts, const BoxWrites& writes)
{
    for (const BoxWrite& w : writes)
        texts[w.Box] = w.Text;
}

namespace {

void Put(BoxWrites& out, int member, std::string_view text, std::initializer_list<std::string_view> arrays)
{
    for (std::string_view array : arrays)
        out.push_back({{array, member}, std::string(text)});
}

}  // namespace

BoxWrites ClearData1()
{
    BoxWrites out;
    for (int member : {kFirstFamilyCopy, kSecondFamilyCopy}) {
        Put(out, member, "$",
            {"m1", "f1", "m2", "f2", "m3", "f3", "m4", "f4", "m5", "f5", "com5", "com7", "m8", "f8", "com8",
             "m9", "f9", "com9", "m10", "f10", "com10", "m17", "f17", "com17", "m11", "f11", "com11", "com12",
             "m13", "f13", "m14", "f14", "m15", "f15", "m16", "f16"});
        Put(out, member, "%", {"m6", "f6"});
        Put(out, member, "", {"com6", "m7", "f7", "m12", "f12"});
    }
    const int b = kSharedCopy;
    Put(out, b, "$",
        {"m1", "f1", "m2", "f2", "m3", "f3", "m4", "f4", "m5", "f5", "com5", "com7", "com8", "com12", "com13",
         "m14", "f14", "com14", "m15", "f15", "com15", "m16", "f16", "com16", "m17", "f17", "com17", "m33",
         "f33", "com33", "m18", "f18", "com18", "m19", "f19", "com19", "m20", "f20", "com20", "m21", "f21",
         "com21"});
    Put(out, b, "%", {"m6", "f6"});
    Put(out, b, "", {"m9", "f9"});
    Put(out, b, "365", {"com9"});
    Put(out, b, "A  %", {"m10"});
    Put(out, b, "B  %", {"f10"});
    Put(out, b, "A  $", {"m12", "mNew9", "mNew10", "m13"});
    Put(out, b, "B  $", {"f12", "fNew9", "fNew10", "f13"});
    // Worksheet C, lines a to l (m33 / f33, between them in number, is Worksheet B line 13d).
    Put(out, b, "$",
        {"m22", "m23", "m24", "m25", "m26", "m27", "m28", "m29", "m30", "m31", "m32", "m34", "f22", "f23",
         "f24", "f25", "f26", "f27", "f28", "f29", "f30", "f31", "f32", "f34"});
    return out;
}

}  // namespace worksheetcalc
