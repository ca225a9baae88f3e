#pragma once
// What the child support engine and the schedule lookup read from and write to the windows,
// behind one narrow interface. The application installs its window-backed implementation once
// at start-up (SetEngineSeam); until then, and in the tests, a headless implementation with
// plain fields stands in, so the arithmetic runs the same with and without windows.

#include <cstdint>
#include <string>
#include <vector>

class EngineSeam {
public:
    virtual ~EngineSeam() = default;

    // Extrapolation menus: Form1's dont, Curve, Linear and Form9's Curve, Linear.
    virtual bool Form1DontChecked() const = 0;
    virtual bool Form1CurveChecked() const = 0;
    virtual bool Form1LinearChecked() const = 0;
    virtual bool Form9CurveChecked() const = 0;
    virtual bool Form9LinearChecked() const = 0;
    // Form9's ExText2 markers 0 and 1 ("*Extrapolated* --->" beside line 4 of Worksheet A and
    // of the second family's Worksheet A); marker 2 is never touched from here.
    virtual void SetExText2Visible(int index, bool visible) = 0;

    // Form1's hidden formula items; fixed at DualWS and Colorado checked, SumDays and
    // SquaredDays unchecked. The engine offers only those two methods.
    virtual bool DualWSChecked() const = 0;
    virtual bool ColoradoChecked() const = 0;
    virtual bool SumDaysChecked() const = 0;
    virtual bool SquaredDaysChecked() const = 0;

    // Form1's alimony tax options.
    virtual bool OptionTaxedToPayeeSelected() const = 0;
    virtual bool OptionTaxedToPayerSelected() const = 0;

    // Form1's state combo texts ("Maryland" or "Other").
    virtual std::string ClaimStateTaxComboText() const = 0;
    virtual std::string PayerStateTaxComboText() const = 0;

    // Value of the earned-income-credit check boxes of Form12 and Form13 (1 when checked).
    virtual int ClaimEICCheckValue() const = 0;
    virtual int PayerEICCheckValue() const = 0;

    // Form26 / Form27 GetBusinessDeduction(AGI): leaves the deduction in the party's
    // PartyIncome.BusinessDeduction (and BusinessLossCarryover).
    virtual void ClaimGetBusinessDeduction(float AGI) = 0;
    virtual void PayerGetBusinessDeduction(float AGI) = 0;

    // Form1's hidden result box ChildSupport.
    virtual void SetChildSupportText(const std::string& text) = 0;
    // Draws Form5 from the result records (creating it hidden when not loaded).
    virtual void ShowCSResults() = 0;
    // The program's message box: buttons 4 gives Yes/No (6/7), anything else one OK (0).
    virtual int ShowMessage(const std::string& text, int buttons, const std::string& title) = 0;
};

// Plain-field implementation for tests, tools and headless runs. Reads return the fields;
// writes are recorded in them.
class HeadlessEngineSeam : public EngineSeam {
public:
    // Extrapolation marks: dont checked, as at start.
    bool Form1Dont = true;
    bool Form1Curve = false;
    bool Form1Linear = false;
    bool Form9Curve = false;
    bool Form9Linear = false;
    bool ExText2Visible[3] = {false, false, false};

    bool DualWS = true;
    bool Colorado = true;
    bool SumDays = false;
    bool SquaredDays = false;

    bool TaxedToPayee = false;
    bool TaxedToPayer = true;

    std::string ClaimStateTaxCombo = "Maryland";
    std::string PayerStateTaxCombo = "Maryland";

    int ClaimEICCheck = 0;
    int PayerEICCheck = 0;

    // GetBusinessDeduction leaves PartyIncome's BusinessDeduction as the test set it; the AGI
    // handed over is kept here.
    float ClaimBusinessAGI = 0.0f;
    float PayerBusinessAGI = 0.0f;
    int BusinessDeductionCalls = 0;

    std::string ChildSupportText;
    int ShowCSResultsCount = 0;

    struct Message {
        std::string Text;
        int Buttons;
        std::string Title;
    };
    std::vector<Message> Messages;
    int MessageAnswer = 0;

    // Sets the marks the way a click on one of the three extrapolation items does.
    void ChooseDont();
    void ChooseCurve();
    void ChooseLinear();

    bool Form1DontChecked() const override { return Form1Dont; }
    bool Form1CurveChecked() const override { return Form1Curve; }
    bool Form1LinearChecked() const override { return Form1Linear; }
    bool Form9CurveChecked() const override { return Form9Curve; }
    bool Form9LinearChecked() const override { return Form9Linear; }
    void SetExText2Visible(int index, bool visible) override;

    bool DualWSChecked() const override { return DualWS; }
    bool ColoradoChecked() const override { return Colorado; }
    bool SumDaysChecked() const override { return SumDays; }
    bool SquaredDaysChecked() const override { return SquaredDays; }

    bool OptionTaxedToPayeeSelected() const override { return TaxedToPayee; }
    bool OptionTaxedToPayerSelected() const override { return TaxedToPayer; }

    std::string ClaimStateTaxComboText() const override { return ClaimStateTaxCombo; }
    std::string PayerStateTaxComboText() const override { return PayerStateTaxCombo; }

    int ClaimEICCheckValue() const override { return ClaimEICCheck; }
    int PayerEICCheckValue() const override { return PayerEICCheck; }

    void ClaimGetBusinessDeduction(float AGI) override;
    void PayerGetBusinessDeduction(float AGI) override;

    void SetChildSupportText(const std::string& text) override { ChildSupportText = text; }
    void ShowCSResults() override { ++ShowCSResultsCount; }
    int ShowMessage(const std::string& text, int buttons, const std::string& title) override;
};

// Installs the seam the engine uses (nullptr goes back to the built-in headless one). The
// application calls it once; the object must outlive every later engine run.
void SetEngineSeam(EngineSeam* seam);
EngineSeam& TheEngineSeam();
// The built-in headless seam used while none is installed.
HeadlessEngineSeam& DefaultEngineSeam();

// Installs a seam for the life of a scope and puts the previous one back (tests, tools).
class ScopedEngineSeam {
public:
    explicit ScopedEngineSeam(EngineSeam& seam);
    ~ScopedEngineSeam();
    ScopedEngineSeam(const ScopedEngineSeam&) = delete;
    ScopedEngineSeam& operator=(const ScopedEngineSeam&) = delete;

private:
    EngineSeam* previous_;
};
