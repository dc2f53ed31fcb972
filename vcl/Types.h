/*
 * Defines the small value types the controls share. A TColor is either a literal colour or a
 * system colour index marked by the top bit, and ColorToRGB turns both into the colour painted.
 * Events are std::function objects that get their sender as a TObject pointer, so one handler type
 * fits controls of different classes. The two rounding functions can't be exchanged: Round(2.5)
 * gives 2, MulDiv(5, 1, 2) gives 3.
 */
#pragma once
// Basic value types of the library: colours, rectangles, enumerations, rounding.
#include <cmath>
#include <cstdint>
#include <functional>

#include "vcl/base/Geometry.h"

class TObject {
 public:
  // Being virtual, it also lets a handler dynamic_cast the sender to its real class.
  virtual ~TObject() = default;
};

using TRect = backend::Rect;
struct TPoint {
  int x = 0, y = 0;
  bool operator==(const TPoint&) const = default;
};

// right and bottom lie one past the last pixel: a 23 by 22 control at (0, 0) covers {0, 0, 23,
// 22}.
inline TRect Rect(int left, int top, int right, int bottom) {
  return {left, top, right, bottom};
}

// 0x00BBGGRR; values with the top bit set name a system colour.
using TColor = std::int32_t;
constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
// These two lack the top bit, so ColorToRGB would read them as literal colours, white and black.
// Code that gives them another meaning has to test for them first.
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;

constexpr TColor SystemColor(int index) {
  // Index 15 gives 0x8000000F, which is negative as an int32; ColorToRGB goes by that sign and
  // then reads the low byte.
  return static_cast<TColor>(0x80000000u | index);
}
// The indices are those of the Windows COLOR_ constants.
constexpr TColor clBackground = SystemColor(1);
constexpr TColor clActiveCaption = SystemColor(2);
constexpr TColor clWindow = SystemColor(5);
constexpr TColor clWindowFrame = SystemColor(6);
constexpr TColor clWindowText = SystemColor(8);
constexpr TColor clCaptionText = SystemColor(9);
constexpr TColor clHighlight = SystemColor(13);
constexpr TColor clHighlightText = SystemColor(14);
constexpr TColor clBtnFace = SystemColor(15);
constexpr TColor clBtnShadow = SystemColor(16);
constexpr TColor clGrayText = SystemColor(17);
constexpr TColor clBtnText = SystemColor(18);
constexpr TColor clBtnHighlight = SystemColor(20);
constexpr TColor cl3DDkShadow = SystemColor(21);
constexpr TColor cl3DLight = SystemColor(22);
constexpr TColor clInfoText = SystemColor(23);
constexpr TColor clInfoBk = SystemColor(24);

// The classic Windows scheme resolves system colours; the result is what is painted.
backend::Rgb ColorToRGB(TColor color);

enum TMouseButton { mbLeft, mbRight, mbMiddle };

using TShiftState = unsigned;  // backend::ShiftFlags bits
constexpr TShiftState ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TBevelCut { bvNone, bvLowered, bvRaised };
enum TCursor { crDefault, crArrow, crHandPoint, crIBeam, crHourGlass };
enum TBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog };

using TModalResult = int;
// 1 to 7 equal the Windows values IDOK to IDNO.
constexpr TModalResult mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5,
                       mrYes = 6, mrNo = 7;

using TNotifyEvent = std::function<void(TObject* sender)>;
using TMouseEvent =
    std::function<void(TObject* sender, TMouseButton button, TShiftState shift, int x, int y)>;
using TMouseMoveEvent = std::function<void(TObject* sender, TShiftState shift, int x, int y)>;
using TKeyEvent = std::function<void(TObject* sender, int& key, TShiftState shift)>;

// Halves go to the even neighbour, in extended precision.
int Round(long double value);
// a * b / c rounded half away from zero, as the Windows function does.
int MulDiv(int a, int b, int c);
