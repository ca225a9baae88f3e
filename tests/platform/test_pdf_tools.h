// Poppler's command-line tools, for checking written PDF files.
#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace pdftools {

inline bool Available()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

inline QString Run(const QString& program, const QStringList& args)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(20000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline QString Text(const QString& pdf, bool layout = true)
{
    QStringList args;
    if (layout)
        args << QStringLiteral("-layout");
    args << pdf << QStringLiteral("-");
    return Run(QStringLiteral("pdftotext"), args);
}

// The text of one page (1-based).
inline QString PageText(const QString& pdf, int page)
{
    return Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                                             QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
}

inline QString Info(const QString& pdf)
{
    return Run(QStringLiteral("pdfinfo"), {pdf});
}

// The value of one "Key: value" line of pdfinfo.
inline QString InfoField(const QString& pdf, const QString& key)
{
    for (const QString& line : Info(pdf).split(QLatin1Char('\n'))) {
        if (line.startsWith(key + QLatin1Char(':')))
            return line.mid(key.size() + 1).trimmed();
    }
    return QString();
}

inline QString Fonts(const QString& pdf)
{
    return Run(QStringLiteral("pdffonts"), {pdf});
}

}  // namespace pdftools
