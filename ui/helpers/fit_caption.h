// Captions that keep to the window's fixed geometry in every language. A
// control whose caption is wider than the room its fixed size leaves is
// given a narrower font (the condensed face where the family has one), in
// steps, until the caption fits; a caption that fits
// keeps the window's font untouched, so English looks as it always has.
#pragma once

#include <array>

#include <QFont>
#include <QString>
#include <vector>

class QComboBox;
class QLabel;
class QWidget;

namespace tolvane {

// The room, in pixels, a control leaves its caption, as the control's own
// style lays it out: a push button's contents rectangle inside its bevel,
// leaving at least a pixel of air inside a two-pixel bevel;
// an option button's or check box's contents right of the indicator; a
// label's contents less its margin, or up to a sibling laid over its
// right-hand part less a gap of air; the text field of a drop-down list.
// 0 for other controls.
int CaptionRoom(const QWidget& control);

// What the caption needs in the font: its advance, or its ink where that
// reaches further; without the access key's marker for the buttons.
int CaptionNeed(const QWidget& control, const QString& caption, const QFont& font);

// The widths tried in turn where the system has condensed faces, as
// percentages of the normal one, each a step narrower than the last, down
// to the narrowest; elsewhere sizes are tried down to that percentage.
inline constexpr int kNarrowestStretch = 75;
inline constexpr std::array<int, 4> kStretchesTried{94, 88, 82, kNarrowestStretch};

// The fonts a caption that does not fit is tried in, least narrowed
// first; the last is the narrowest, where a caption that fits in none of
// them is left. Narrower widths of the font where the system has
// condensed faces; elsewhere tighter letters, then smaller sizes, down to
// kNarrowestStretch percent.
std::vector<QFont> NarrowerFonts(const QFont& own);

// Sets the control's font to the least narrowed one in which its caption
// (a list's current entry) fits, or back to its own font when the caption
// fits as it is (or reaches a pixel beyond). Labels that wrap are left
// alone.
void FitCaption(QWidget& control);

// Indents a left-aligned label's text by as much ink as its first letter
// puts left of where the text starts (the hook of a "J" or "j" in many
// fonts), so no ink is cut off at the label's left edge; a text without
// such a letter stays where it was.
void KeepInkInside(QLabel& label);

// FitCaption on every control of the window (not those of its dialogs),
// and again on a drop-down list each time its entry changes.
void FitCaptions(QWidget& window);

}  // namespace tolvane
