#pragma once

// The Windows window tests: the program's window as the program starts it,
// its message loop running on the main thread, and the tests on a second
// thread. They give the window real input (SendInput) and read what it
// shows on the GUI thread, between two of its messages.

#include "DigitRow.h"
#include "TForm1.h"
#include "Win32GraphicControls.h"

#include <windows.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

// Runs on the GUI thread while its loop waits for the next message.
void RunOnGuiThread(const std::function<void()> &work);

template <class Read>
std::invoke_result_t<Read> OnGuiThread(Read read)
{
    std::invoke_result_t<Read> result{};
    RunOnGuiThread([&] { result = read(); });
    return result;
}

HWND FormWindow();

// Waits until the GUI thread has handled all input and painted.
void Settle();

// The mouse at a point of the screen, or at a control's window where the
// screen shows it: beside its middle, to the left and right in turn, so that
// two clicks are never a double click.
void Click(POINT at);
void Click(const TControl &control);
void DoubleClick(const TControl &control);
void ClickDigit(int position);
void ClickDigits(const std::vector<int> &positions);
void ClickReset();

// A key, pressed while the modifiers are held down; characters, typed.
void PressKey(WORD key, std::initializer_list<WORD> modifiers = {});
void Type(std::wstring_view text);

// Every position clicked twice: each digit 2, the largest total.
std::vector<int> EveryPositionTwice();

HWND FocusedWindow();
std::string TextOf(const TControl &control);
std::string PanelText(int index);
// The control's window on the screen, or a graphic control's area.
RECT ShownRect(const TControl &control);
// The colour on the screen at a point of the control's client area (a
// graphic control's area).
TColor ShownColour(const TControl &control, POINT at);
// Whether any pixel of the control's client area has the colour.
bool ShowsColour(const TControl &control, TColor colour);
// A digit's colour by its name, any other by its RGB triple.
std::string ColourName(TColor colour);

// Expects the program's loop to end within a few seconds, with status 0,
// and its window to be gone.
void ExpectProgramEnds();

// Expects PositionEdit, CurrentLabel, ValueEdit and TotalLabel to read so,
// and status panels 1, 3 and 5.
void ExpectResultTexts(const std::string &placeValue, const std::string &currentLabel, const std::string &total,
                       const std::string &totalLabel);
void ExpectStatusPanels(const std::string &position, const std::string &placeValue, const std::string &total);

// Expects every position to show its digit, 0 unless given: the indicator's
// brush and its pixels on screen in the digit's colour, the label the digit.
void ExpectDigitsShown(const std::map<int, int> &digits);
