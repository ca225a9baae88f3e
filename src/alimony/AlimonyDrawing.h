#pragma once
// The alimony results drawn into the results window Form3: the duration lines, the sentence on
// the suggested award, the case data, the two parties' income and tax columns with their frame
// captions, and the note on adjusted gross incomes. Every call clears and redraws those panels
// from the case model, so they always show the last computation. Also the small writer the
// window's code prints its panels with.

#include <string>
#include <vector>

class Form3;
namespace platform {
class PictureBox;
}

// Redraws Form3's Picture4, Picture3, Picture7, Picture5, Picture6 and Picture10 and captions
// Frame1 and Frame2; stores each party's monthly expenses paid (StoreExpensesPaid) on the way.
// Form3 is built when it is not loaded; it is not shown.
void ShowAlimonyResults();

// Prints into one of Form3's panels and keeps what it printed as the window's text of that
// panel (Form3::PanelLines): one entry per line, a tab where the print position was moved.
class PanelText {
public:
    PanelText(Form3& window, platform::PictureBox& panel);

    void Clear();                                  // the panel cleared, its text forgotten
    void Piece(const std::string& text);           // at the print position, the line goes on
    void At(float x, const std::string& text);     // at x twips from the left, the line goes on
    void EndLine();
    void Line(const std::string& text);            // a piece and the line's end
    void Lines(const std::string& text);           // each "\r\n"-separated piece as a line
    void MoveUp(float twips);                      // the print position higher by that much

    // Right-aligned at an edge (twips from the left): the text ends there.
    void EndingAt(float edge, const std::string& text);

private:
    void Record(const std::string& text, bool moved);

    platform::PictureBox& panel_;
    std::vector<std::string>& lines_;
    bool open_ = false;
};
