// GoogleTest shows Qt strings as text in failure messages (QStringList too, element by element).
#pragma once

#include <QString>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
