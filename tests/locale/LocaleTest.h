// The user's language for a scope, as a desktop session gives it to the program: every category
// of the C library and Qt's default locale. The number texts of the program must not follow it.
#pragma once

#include "UserLocale.h"

#include <QLocale>
#include <QString>

#include <string>
#include <vector>

namespace testlocale {

class UserLocaleScope {
public:
    explicit UserLocaleScope(const char* name) : c_(name)
    {
        QLocale::setDefault(QLocale(QString::fromLatin1(name).section(QLatin1Char('.'), 0, 0)));
    }
    ~UserLocaleScope() { QLocale::setDefault(previous_); }
    UserLocaleScope(const UserLocaleScope&) = delete;
    UserLocaleScope& operator=(const UserLocaleScope&) = delete;

    bool Set() const { return c_.Set(); }

private:
    QLocale previous_;
    CLocaleScope c_;
};

// "C" first, then the user locales: what runs under "C" is what the others are compared with.
inline std::vector<std::string> CThenUserLocales()
{
    std::vector<std::string> names = {"C"};
    for (const char* name : kUserLocales)
        names.emplace_back(name);
    return names;
}

}  // namespace testlocale
