/*
 * Drives a real window from outside and checks what it shows. The main thread creates the form and
 * runs the program's loop, while a second thread runs the tests. Input goes through SendInput, as
 * from a user, and each batch is followed by a wait until the GUI thread's queue is idle. State is
 * read the other way round: work is sent to a hidden window of the GUI thread, which runs it there
 * and answers. Window handles are set before the test thread starts, and the end of the loop is
 * announced through an atomic flag.
 */
#include "WindowTestDriver.h"

#include "TApplication.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

constexpr UINT RunWork = WM_APP;
constexpr auto Patience = 10s;

// A window of the GUI thread that runs the work that the tests send it.
HWND Probe;
HWND Form;
// Set after Result, so a thread that sees it true also sees the loop's return value.
std::atomic<bool> Ended;
std::atomic<int> Result;

// lParam holds the address of the sender's function object, not a copy. As a sent message it is
// handled whenever the GUI thread fetches messages, so a nested modal loop serves it too.
LRESULT CALLBACK ProbeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != RunWork)
        return DefWindowProcW(window, message, wParam, lParam);
    (*reinterpret_cast<const std::function<void()> *>(lParam))();
    return 0;
}

// Must run on the GUI thread, because a window's procedure runs on the thread that created it.
// HWND_MESSAGE makes it message-only: never visible and never active, so it cannot take the focus
// from the form.
HWND CreateProbe()
{
    WNDCLASSW probeClass{};
    probeClass.lpfnWndProc = ProbeProc;
    probeClass.hInstance = GetModuleHandleW(nullptr);
    probeClass.lpszClassName = L"WindowTestProbe";
    RegisterClassW(&probeClass);
    return CreateWindowW(probeClass.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, probeClass.hInstance,
                         nullptr);
}

template <class Condition>
bool Eventually(Condition condition)
{
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    // The condition is tested before the clock, so one that comes true during the last sleep still
    // counts. The deadline does not interrupt a condition that is itself slow.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

void Send(std::vector<INPUT> inputs)
{
    const UINT sent = SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    // A fatal assertion leaves only this function: the wait below is skipped, but the calling test
    // goes on.
    ASSERT_EQ(sent, inputs.size()) << "SendInput refused the input, error " << GetLastError();
    Settle();
}

INPUT MouseInput(DWORD flags, POINT at = {})
{
    // Normalised to 0..65535 across the primary screen, at the middle of the pixel.
    const auto normalised = [](LONG pixel, int screen) { return (2 * pixel + 1) * 65536 / (2 * screen); };
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = normalised(at.x, GetSystemMetrics(SM_CXSCREEN));
    input.mi.dy = normalised(at.y, GetSystemMetrics(SM_CYSCREEN));
    input.mi.dwFlags = flags;
    return input;
}

INPUT KeyInput(WORD key, DWORD flags = 0)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = flags;
    return input;
}

POINT MiddleOf(const TControl &control)
{
    const RECT shown = ShownRect(control);
    return {(shown.left + shown.right) / 2, (shown.top + shown.bottom) / 2};
}

// Takes 0, 1 or 2 only, the indexes of the table. Comparing names instead of numbers makes a
// failed expectation readable.
std::string ColourNameOfDigit(int digit)
{
    constexpr TColor colours[] = {clGray, clAqua, clLime};
    return ColourName(colours[digit]);
}

// The pointer moves once and all clicks go out in one batch at the same point, so two of them can
// form a double click.
void ClickTimes(POINT at, int clicks)
{
    std::vector<INPUT> inputs{MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, at)};
    for (int click = 0; click < clicks; ++click) {
        inputs.push_back(MouseInput(MOUSEEVENTF_LEFTDOWN));
        inputs.push_back(MouseInput(MOUSEEVENTF_LEFTUP));
    }
    Send(inputs);
}

// Clicks one after the other land on either side of the middle, farther apart
// than the double-click rectangle is wide: Windows never takes two of them
// for a double click.
void ClickTimes(const TControl &control, int clicks)
{
    static bool right;
    // Shared by all controls. With a double-click width of 4 and a middle at 100, calls land at
    // 104, 96, 104 and so on.
    right = !right;
    POINT at = MiddleOf(control);
    at.x += (right ? 1 : -1) * GetSystemMetrics(SM_CXDOUBLECLK);
    ClickTimes(at, clicks);
}

// Once the window is shown and active; then the tests, and the window
// closed if they left it open.
void RunTests(HANDLE done, int &failed)
{
    // GetActiveWindow answers for the calling thread's queue, so it has to be asked on the GUI
    // thread.
    if (Eventually([] { return OnGuiThread([] { return IsWindowVisible(Form) && GetActiveWindow() == Form; }); })) {
        Settle();
        failed = RUN_ALL_TESTS();
    } else {
        std::fputs("The window was not shown and made active.\n", stderr);
    }
    // A test may already have ended the program; otherwise the close lets Run return in main. The
    // event comes last, since main stops serving the probe once it is set.
    if (!Ended)
        PostMessageW(Form, WM_CLOSE, 0, 0);
    SetEvent(done);
}

// After the program's loop, the probe still answers until the tests end.
void ServeProbeUntil(HANDLE done)
{
    while (MsgWaitForMultipleObjects(1, &done, FALSE, INFINITE, QS_ALLINPUT) != WAIT_OBJECT_0) {
        MSG message;
        // Empties the queue before waiting again, because the wait wakes only for input that is
        // new since the last look. PeekMessageW also delivers the messages sent to the probe.
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
    }
}

} // namespace

void RunOnGuiThread(const std::function<void()> &work)
{
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutW(Probe, RunWork, 0, reinterpret_cast<LPARAM>(&work), SMTO_NORMAL,
                             std::chrono::milliseconds(Patience).count(), &answer))
        ADD_FAILURE() << "the GUI thread did not answer";
}

HWND FormWindow() { return Form; }

// The queue holds no input and no posted message, and nothing waits to be
// painted, twice in a row: what SendInput queued is handled.
void Settle()
{
    int idle = 0;
    // GetQueueStatus reports on the calling thread's queue, and its high word tells what is there
    // now. Looks that find empty, busy, empty, empty count 1, 0, 1, 2 and end the wait.
    const bool settled = Eventually([&] {
        const bool empty =
            OnGuiThread([] { return HIWORD(GetQueueStatus(QS_INPUT | QS_POSTMESSAGE | QS_PAINT)) == 0; });
        idle = empty ? idle + 1 : 0;
        return idle == 2;
    });
    if (!settled)
        ADD_FAILURE() << "the window did not settle";
}

void Click(POINT at) { ClickTimes(at, 1); }
void Click(const TControl &control) { ClickTimes(control, 1); }
void DoubleClick(const TControl &control) { ClickTimes(control, 2); }
void ClickDigit(int position) { Click(*DigitButtons.at(position)); }

void ClickDigits(const std::vector<int> &positions)
{
    for (const int position : positions)
        ClickDigit(position);
}

void ClickReset() { Click(*Form1->RetryBitBtn); }

void PressKey(WORD key, std::initializer_list<WORD> modifiers)
{
    std::vector<INPUT> inputs;
    for (const WORD modifier : modifiers)
        inputs.push_back(KeyInput(modifier));
    inputs.push_back(KeyInput(key));
    inputs.push_back(KeyInput(key, KEYEVENTF_KEYUP));
    // Releases in reverse order, as a hand would: Ctrl, Shift and a key go down in that order,
    // then the key, Shift and Ctrl come up. A modifier left down would alter later input.
    for (auto modifier = std::rbegin(modifiers); modifier != std::rend(modifiers); ++modifier)
        inputs.push_back(KeyInput(*modifier, KEYEVENTF_KEYUP));
    Send(inputs);
}

void Type(std::wstring_view text)
{
    std::vector<INPUT> inputs;
    for (const wchar_t character : text)
        for (const DWORD flags : {KEYEVENTF_UNICODE, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP}) {
            INPUT input{};
            input.type = INPUT_KEYBOARD;
            // With KEYEVENTF_UNICODE the virtual key stays 0 and the scan code carries the UTF-16
            // unit, so the text does not depend on the keyboard layout. "ab" makes four inputs.
            input.ki.wScan = character;
            input.ki.dwFlags = flags;
            inputs.push_back(input);
        }
    Send(inputs);
}

// GetFocus sees only the calling thread's queue; asked on the test thread, it would not find the
// form's focus.
HWND FocusedWindow()
{
    return OnGuiThread([] { return GetFocus(); });
}

std::vector<int> EveryPositionTwice()
{
    std::vector<int> clicks;
    for (int p = 0; p < PositionCount; ++p)
        clicks.insert(clicks.end(), {p, p});
    return clicks;
}

std::string TextOf(const TControl &control)
{
    return OnGuiThread([&] { return control.Caption(); });
}

std::string PanelText(int index)
{
    return OnGuiThread([=] { return Form1->StatusBar1->PanelText(index); });
}

void ExpectProgramEnds()
{
    // Fatal, so that Result is not read while the loop may still be writing it.
    ASSERT_TRUE(Eventually([] { return Ended.load(); })) << "the program's loop still runs";
    EXPECT_EQ(Result, 0);
    EXPECT_FALSE(IsWindow(Form));
}

namespace {

// The window a control is painted in, and its part of that window's client
// area: a graphic control's in its host, a windowed control's the whole.
struct PaintedPlace {
    HWND Window;
    RECT Area;
};

PaintedPlace PaintedPlaceOf(const TControl &control)
{
    if (const GraphicControl *graphic = GraphicOf(control))
        return {graphic->HostWindow(), graphic->Area()};
    HWND window = WindowOf(control);
    RECT client;
    GetClientRect(window, &client);
    return {window, client};
}

} // namespace

// In screen coordinates, as mouse input needs them, unlike PaintedPlaceOf, which gives client
// coordinates for reading pixels.
RECT ShownRect(const TControl &control)
{
    return OnGuiThread([&] {
        if (const GraphicControl *graphic = GraphicOf(control))
            return graphic->ScreenArea();
        RECT shown;
        GetWindowRect(WindowOf(control), &shown);
        return shown;
    });
}

// The point counts from the top left corner of the control. GetPixel gives CLR_INVALID for a pixel
// outside the clipping region, which ColourName puts into words.
TColor ShownColour(const TControl &control, POINT at)
{
    return OnGuiThread([&] {
        const PaintedPlace place = PaintedPlaceOf(control);
        HDC context = GetDC(place.Window);
        const COLORREF pixel = GetPixel(context, place.Area.left + at.x, place.Area.top + at.y);
        ReleaseDC(place.Window, context);
        return pixel;
    });
}

// Stops at the first match; an empty area gives false. The whole scan is one piece of work on the
// GUI thread, so the window's own painting cannot run in the middle of it.
bool ShowsColour(const TControl &control, TColor colour)
{
    return OnGuiThread([&] {
        const PaintedPlace place = PaintedPlaceOf(control);
        HDC context = GetDC(place.Window);
        bool found = false;
        for (int y = place.Area.top; y < place.Area.bottom && !found; ++y)
            for (int x = place.Area.left; x < place.Area.right && !found; ++x)
                found = GetPixel(context, x, y) == colour;
        ReleaseDC(place.Window, context);
        return found;
    });
}

std::string ColourName(TColor colour)
{
    switch (colour) {
    case CLR_INVALID:
        return "none: not on screen";
    case clGray:
        return "grey";
    case clAqua:
        return "aqua";
    case clLime:
        return "lime";
    }
    return "RGB(" + std::to_string(RedOf(colour)) + ", " + std::to_string(GreenOf(colour)) + ", " +
           std::to_string(BlueOf(colour)) + ")";
}

void ExpectResultTexts(const std::string &placeValue, const std::string &currentLabel, const std::string &total,
                       const std::string &totalLabel)
{
    EXPECT_EQ(TextOf(*Form1->PositionEdit), placeValue);
    EXPECT_EQ(TextOf(*Form1->CurrentLabel), currentLabel);
    EXPECT_EQ(TextOf(*Form1->ValueEdit), total);
    EXPECT_EQ(TextOf(*Form1->TotalLabel), totalLabel);
}

void ExpectStatusPanels(const std::string &position, const std::string &placeValue, const std::string &total)
{
    EXPECT_EQ(PanelText(1), position);
    EXPECT_EQ(PanelText(3), placeValue);
    EXPECT_EQ(PanelText(5), total);
}

// Positions missing from the map are expected to show 0: {{2, 1}} wants aqua and "1" at position
// 2, grey and "0" elsewhere.
void ExpectDigitsShown(const std::map<int, int> &digits)
{
    for (int p = 0; p < PositionCount; ++p) {
        const auto given = digits.find(p);
        const int digit = given == digits.end() ? 0 : given->second;
        const TShape &indicator = *DigitShapes[p];
        EXPECT_EQ(ColourName(OnGuiThread([&] { return indicator.BrushColor(); })), ColourNameOfDigit(digit))
            << "indicator " << p;
        const RECT shown = ShownRect(indicator);
        // Relative to the indicator, as ShownColour expects: a shape from 200 to 240 on screen has
        // its middle at 20. The brush can be right while the painted pixel is not, so both are
        // checked.
        const POINT middle{(shown.right - shown.left) / 2, (shown.bottom - shown.top) / 2};
        EXPECT_EQ(ColourName(ShownColour(indicator, middle)), ColourNameOfDigit(digit))
            << "indicator " << p << " on screen";
        EXPECT_EQ(TextOf(*DigitLabels[p]), std::to_string(digit)) << "digit label " << p;
    }
}

// Starts the window as the program does and runs its loop; the tests run
// beside it.
int main(int argc, char *argv[])
{
    // Goes first because it removes the test framework's own flags from the arguments before the
    // application gets them.
    testing::InitGoogleTest(&argc, argv);
    TApplication Application(argc, argv);
    Application.Initialize();
    Application.CreateForm(Form1);
    Probe = CreateProbe();
    Form = WindowOf(*Form1);

    HANDLE done = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    // Stays 1 if the window never becomes active, so a run without tests does not pass as a
    // success.
    int failed = 1;
    std::thread tests(RunTests, done, std::ref(failed));
    Result = Application.Run();
    Ended = true;
    ServeProbeUntil(done);
    // The thread uses both the event and failed, so it must be finished before the handle is
    // closed and the result returned.
    tests.join();
    CloseHandle(done);
    return failed;
}
