#pragma once
// "Education/Skills Reference Table": a read-only window that helps the user choose the
// Claimant's weighted education and skills score (0 to 15) for the case window. Two fixed
// scoring tables and a short explanation on three tabs. It reads and writes no case data and
// takes no input; it is built afresh each time it is opened, by
//
//   Form2& f = platform::FormInstance<Form2>();
//   ScaleAndThemeTabForm(f);
//   f.Show();

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Layout.h"

#include <span>

class Form2 : public platform::Form {
public:
    Form2();

    static constexpr int Rows = 6;

    static std::span<const platform::LayoutRow> DesignLayout();

protected:
    // The tab control takes the palette's background where it paints the button face.
    void Form_Load() override;

public:
    using Label = platform::Label;
    template <class T>
    using ControlArray = platform::ControlArray<T>;

    platform::TabControl SSTab1{this, "SSTab1"};
    platform::TextBox RichTextBox1{platform::OnTab(SSTab1, 0), "RichTextBox1"};
    platform::Frame Frame2{platform::OnTab(SSTab1, 1), "Frame2"};
    Label Label4{&Frame2, "Label4"};
    Label Label5{&Frame2, "Label5"};
    ControlArray<Label> IncomeBand{&Frame2, "IncomeBand"};
    ControlArray<Label> IncomeScore{&Frame2, "IncomeScore"};
    platform::Frame Frame1{platform::OnTab(SSTab1, 2), "Frame1"};
    Label Label1{&Frame1, "Label1"};
    Label Label2{&Frame1, "Label2"};
    Label Label3{&Frame1, "Label3"};
    ControlArray<Label> EdLevel{&Frame1, "EdLevel"};
    ControlArray<Label> EdScore{&Frame1, "EdScore"};
    ControlArray<Label> EdRange{&Frame1, "EdRange"};
};
