// The case file reader on any bytes. A file it takes must write back to a record it takes
// again, and writing that record once more must give the same bytes: nothing read can be
// written so that it reads differently.
#include "casefilecalc/CaseFileRecord.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const casefilecalc::CaseFileRead read = casefilecalc::ReadCaseFile(bytes);
    if (!read.Record) {
        if (read.Fault.empty())
            __builtin_trap();  // a refusal always says why
        return 0;
    }
    const std::string written = casefilecalc::WriteCaseFile(*read.Record);
    const casefilecalc::CaseFileRead again = casefilecalc::ReadCaseFile(written);
    if (!again.Record || again.FieldsHeld != casefilecalc::kFieldCount || again.OldLayout)
        __builtin_trap();
    if (casefilecalc::WriteCaseFile(*again.Record) != written)
        __builtin_trap();
    return 0;
}
