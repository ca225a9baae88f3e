#pragma once
// Drawing one child support computation into the results window: the two party headings, each
// party's income and tax column, the case data, the obligation columns, the transfer sentence
// with its formula and notes, the basic support panel and the tier panel.
//
// It only reads: the model's figures of the last run (TheModel()), the case window's two
// overnights boxes, and the results window's own extrapolation items and the display scale.
// It computes no figure anything else reads. Every call redraws everything it draws, so the
// last run is the one shown; the frame captions and the basic support panel are left as they
// were for a case without minor children.

// Draws into Form5, which is built hidden when it is not loaded.
void ShowCSResults();
