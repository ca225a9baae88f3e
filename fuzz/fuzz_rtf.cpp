// The RTF reader on any bytes, decoded as the program decodes its documents. The reader needs
// strings and colours only, so no application object is made.
#include "platform/RtfReader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text =
        platform::RtfTextFromBytes(QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    const platform::RtfDocument doc = platform::ParseRtf(text);
    // Every character read comes from at least one character of the input, and every paragraph
    // end from at least two: more text than that means the reader repeats itself.
    if (doc.PlainText().size() > 2 * text.size() + 1)
        __builtin_trap();
    return 0;
}
