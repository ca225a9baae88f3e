// Run-time errors of the platform, and the one way code passes over a failing statement.
// Where Windows refuses a statement with a run-time error (the focus given to a control that
// cannot take it, ...), the platform throws RuntimeError. Code that goes on after a failing
// statement (layout, theme and focus moves) runs each such statement through Try; anywhere
// else the error ends the handler that raised it. Plain C++: no Qt.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace platform {

class RuntimeError : public std::runtime_error {
public:
    RuntimeError(int number, const std::string& what) : std::runtime_error(what), number_(number) {}
    int Number() const { return number_; }

private:
    int number_;
};

// Windows' numbers for the errors the platform raises.
namespace errors {
constexpr int InvalidProcedureCall = 5;
} // namespace errors

// Runs one statement; when it fails (a run-time error, or any other exception it throws) the
// statement is skipped. Returns true when it ran through.
template <class F>
bool Try(F&& statement)
{
    try {
        std::forward<F>(statement)();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace platform
