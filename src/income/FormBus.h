#pragma once
// "About The Business Deduction Dialog": the help on the business-income windows and the 2024
// qualified business income deduction. A fixed text and nothing else; closing it unloads it.

#include <QString>

#include "platform/Form.h"

class FormBus : public platform::Form {
public:
    FormBus();

    // The help text, heading first.
    static const QString& HelpText();

public:
    platform::TextBox RichTextBox1{this, "RichTextBox1"};
};
