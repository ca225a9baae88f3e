#pragma once
// "About Present Value": what to type into the alimony results window's present-value boxes
// and how the value is worked out. A fixed text and nothing else; modeless, and closing it
// unloads it.

#include "platform/Form.h"

#include <QString>

class Form4 : public platform::Form {
public:
    Form4();

    // The help text, heading first.
    static const QString& HelpText();

public:
    platform::TextBox RichTextBox1{this, "RichTextBox1"};
};
