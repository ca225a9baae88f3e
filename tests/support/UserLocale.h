// The languages the tests run the program's number texts under: a decimal-comma locale and the
// Turkish one (which also upper-cases "i" its own way), besides "C". CLocaleScope switches every
// category of the C library to one of them for a scope, as a desktop session's language does
// once QApplication applies it, and fails the running test, naming what to install, when the
// locale is missing. Plain C++ (the tests of the plain libraries use it too).
#pragma once

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace testlocale {

inline constexpr const char* kUserLocales[] = {"de_DE.UTF-8", "tr_TR.UTF-8"};

inline std::string MissingLocale(const std::string& name)
{
    return "the locale " + name +
           " is not installed: install the Debian package `locales`, enable the locale in /etc/locale.gen and run "
           "locale-gen (tools/setup.sh does both when run as root)";
}

class CLocaleScope {
public:
    explicit CLocaleScope(const char* name) : previous_(std::setlocale(LC_ALL, nullptr))
    {
        set_ = std::setlocale(LC_ALL, name) != nullptr;
        if (!set_)
            ADD_FAILURE() << MissingLocale(name);
    }
    ~CLocaleScope() { std::setlocale(LC_ALL, previous_.c_str()); }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

    // Whether the locale is in force (false when it is missing, the test then failed).
    bool Set() const { return set_; }

private:
    std::string previous_;
    bool set_ = false;
};

}  // namespace testlocale
