#pragma once
// The runtime's number readers and formatters for QString texts (a box's text), in the
// runtime's own namespace so that one name serves both kinds of text. Characters of code 0
// are kept in the conversions, so they still end a number.

#include "runtime/NumberFormat.h"
#include "runtime/Runtime.h"

#include <QString>

namespace runtime {

inline double Val(const QString& text) { return Val(std::string_view(text.toStdString())); }
inline std::optional<double> CDbl(const QString& text) { return CDbl(std::string_view(text.toStdString())); }
inline bool IsNumeric(const QString& text) { return IsNumeric(std::string_view(text.toStdString())); }
inline std::optional<int16_t> CInt(const QString& text) { return CInt(std::string_view(text.toStdString())); }

// Format, Str, CStr and PrintedNumber as QString.
template <typename T>
QString FormatQ(T value, std::string_view pattern) { return QString::fromStdString(Format(value, pattern)); }
template <typename T>
QString StrQ(T value) { return QString::fromStdString(Str(value)); }
template <typename T>
QString CStrQ(T value) { return QString::fromStdString(CStr(value)); }
template <typename T>
QString PrintedNumberQ(T value) { return QString::fromStdString(PrintedNumber(value)); }

}  // namespace runtime
