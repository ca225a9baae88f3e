#pragma once
// "SAVING IMAGE": the notice shown while the preview is written as a PDF file. The PDF command
// shows it with its OK button hidden, and shows the button once the file is written (or the
// writing failed); OK closes it.

#include "platform/Form.h"

class Form17 : public platform::Form {
public:
    Form17();

    void OK_Click();

public:
    platform::Label Label1{this, "Label1"};
    platform::Label Label2{this, "Label2"};
    platform::CommandButton OK{this, "OK"};
};
