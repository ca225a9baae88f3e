#pragma once
// The shared helpers for texts held as QString (the boxes' texts), beside their plain forms.

#include "runtime/Helpers.h"

#include <QString>

namespace runtime {

// As RemoveCurrencyChars(std::string&): the four characters deleted, the length kept with
// characters of code 0 at the end.
void RemoveCurrencyChars(QString& EntryString);

}  // namespace runtime
