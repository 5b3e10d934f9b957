// What assistive technology reads through MSAA: each window's accessible
// object, asked for from another thread, so that COM marshals it as it does
// for a screen reader, and the events that tell of a new name.

#include "WindowTestDriver.h"

#include <gtest/gtest.h>
#include <oleacc.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// The test thread's own apartment; the window's objects live in the GUI thread's.
class AccessibilityTest : public testing::Test {
protected:
    static void SetUpTestSuite() { CoInitializeEx(nullptr, COINIT_MULTITHREADED); }
    static void TearDownTestSuite() { CoUninitialize(); }
    void TearDown() override { ClickReset(); }
};

std::string Utf8(const wchar_t *text, int length)
{
    std::string utf8(WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, utf8.data(), static_cast<int>(utf8.size()), nullptr, nullptr);
    return utf8;
}

// A property of the control's client object, read through one of its
// getters; an error as its HRESULT.
template <class Getter>
std::string AccessibleText(const TControl &control, Getter getter)
{
    IAccessible *accessible = nullptr;
    HRESULT result = AccessibleObjectFromWindow(WindowOf(control), static_cast<DWORD>(OBJID_CLIENT),
                                                __uuidof(IAccessible), reinterpret_cast<void **>(&accessible));
    if (FAILED(result))
        return "no accessible object, error " + std::to_string(result);
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR text = nullptr;
    result = (accessible->*getter)(self, &text);
    accessible->Release();
    if (result != S_OK)
        return "no text, result " + std::to_string(result);
    std::string utf8 = Utf8(text, static_cast<int>(SysStringLen(text)));
    SysFreeString(text);
    return utf8;
}

std::string AccessibleName(const TControl &control) { return AccessibleText(control, &IAccessible::get_accName); }

std::string SpokenNameOfDigit(int position, int digit)
{
    return "Stelle " + std::to_string(position) + ", Ziffer " + std::to_string(digit);
}

void ExpectDigitButtonsSay(const std::map<int, int> &digits)
{
    for (int p = 0; p < PositionCount; ++p) {
        const auto given = digits.find(p);
        EXPECT_EQ(AccessibleName(*DigitButtons[p]), SpokenNameOfDigit(p, given == digits.end() ? 0 : given->second));
    }
}

// Runs first, before any click.
TEST_F(AccessibilityTest, DigitButtonsSayTheirPositionAndDigit) { ExpectDigitButtonsSay({}); }

TEST_F(AccessibilityTest, DigitButtonNamesFollowTheClicksAndTheReset)
{
    const std::map<int, int> afterClicks[] = {{{7, 1}}, {{7, 2}}, {}};
    for (const std::map<int, int> &digits : afterClicks) {
        ClickDigit(7);
        ExpectDigitButtonsSay(digits);
    }
    ClickDigits({0, 29, 29});
    ExpectDigitButtonsSay({{0, 1}, {29, 2}});
    ClickReset();
    ExpectDigitButtonsSay({});
}

// The caption without its access-key marker; the shortcut is the marked
// character as the caption has it.
TEST_F(AccessibilityTest, BitButtonsSayTheirCaptionsAndAccessKeys)
{
    EXPECT_EQ(AccessibleName(*Form1->RetryBitBtn), "Wiederholen");
    EXPECT_EQ(AccessibleName(*Form1->CloseBitBtn), "Schließen");
    EXPECT_EQ(AccessibleText(*Form1->RetryBitBtn, &IAccessible::get_accKeyboardShortcut), "Alt+W");
    EXPECT_EQ(AccessibleText(*Form1->CloseBitBtn, &IAccessible::get_accKeyboardShortcut), "Alt+c");
}

TEST_F(AccessibilityTest, EditFieldsAreNamedByTheirStaticTextsAndSayTheirValues)
{
    ClickDigits({0, 7});
    EXPECT_EQ(AccessibleName(*Form1->PositionEdit), "Aktueller Trinärwert dezimal konvertiert");
    EXPECT_EQ(AccessibleName(*Form1->ValueEdit), "Gesamtwert Trinärzahl dezimal konvertiert");
    EXPECT_EQ(AccessibleText(*Form1->PositionEdit, &IAccessible::get_accValue), "2187");
    EXPECT_EQ(AccessibleText(*Form1->ValueEdit, &IAccessible::get_accValue), "2188");
}

std::atomic<HWND> RenamedWindow;

void CALLBACK NoteRenamed(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD, DWORD)
{
    if (object == OBJID_CLIENT && child == CHILDID_SELF)
        RenamedWindow = window;
}

// A screen reader hears of the new name; the events come to this thread's queue.
TEST_F(AccessibilityTest, AClickTellsOfTheButtonsNewName)
{
    HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_NAMECHANGE, nullptr, NoteRenamed,
                                         GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook, nullptr);
    RenamedWindow = nullptr;
    ClickDigit(12);
    const HWND button = WindowOf(*DigitButtons[12]);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (RenamedWindow != button && std::chrono::steady_clock::now() < deadline) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    UnhookWinEvent(hook);
    EXPECT_EQ(RenamedWindow, button);
}

// Last: it ends the program. The close box's command, posted: under Xvfb,
// with no window manager, Wine shows no title bar to click.
TEST(AccessibilityClose, CloseBoxEndsTheProgram)
{
    PostMessageW(FormWindow(), WM_SYSCOMMAND, SC_CLOSE, 0);
    ExpectProgramEnds();
}

} // namespace
