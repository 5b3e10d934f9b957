// What assistive technology reads through MSAA: each window's accessible
// object, asked for from another thread, so that COM marshals it as it does
// for a screen reader, and the events that tell of a change, each read as a
// screen reader reads it: the event's object asked at once for its texts.

#include "WindowTestDriver.h"

#include <gtest/gtest.h>
#include <oleacc.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <mutex>
#include <ostream>
#include <thread>

namespace {

using namespace std::chrono_literals;

// The test thread's own apartment; the window's objects live in the GUI thread's.
class AccessibilityTest : public testing::Test {
protected:
    static void SetUpTestSuite() { CoInitializeEx(nullptr, COINIT_MULTITHREADED); }
    static void TearDownTestSuite() { CoUninitialize(); }
    void TearDown() override { ClickReset(); }
};

using TextGetter = HRESULT (STDMETHODCALLTYPE IAccessible::*)(VARIANT, BSTR *);

std::string Utf8(const wchar_t *text, int length)
{
    std::string utf8(WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, utf8.data(), static_cast<int>(utf8.size()), nullptr, nullptr);
    return utf8;
}

// A property of an object, read through one of its getters; an error as its HRESULT.
std::string Read(IAccessible &accessible, const VARIANT &child, TextGetter getter)
{
    BSTR text = nullptr;
    const HRESULT result = (accessible.*getter)(child, &text);
    if (result != S_OK)
        return "no text, result " + std::to_string(result);
    std::string utf8 = Utf8(text, static_cast<int>(SysStringLen(text)));
    SysFreeString(text);
    return utf8;
}

VARIANT ChildId(LONG id)
{
    VARIANT child{};
    child.vt = VT_I4;
    child.lVal = id;
    return child;
}

// The simple element of a parent's client object that stands where the
// control is shown, as a screen reader finds it among the parent's children.
LONG ElementAt(IAccessible &parent, const RECT &shown)
{
    long count = 0;
    parent.get_accChildCount(&count);
    for (LONG id = 1; id <= count; ++id) {
        IDispatch *object = nullptr;
        if (parent.get_accChild(ChildId(id), &object) != S_FALSE) {
            if (object)
                object->Release();
            continue;
        }
        long left = 0, top = 0, width = 0, height = 0;
        if (parent.accLocation(&left, &top, &width, &height, ChildId(id)) == S_OK && left == shown.left &&
            top == shown.top && width == shown.right - shown.left && height == shown.bottom - shown.top)
            return id;
    }
    return CHILDID_SELF;
}

// A property of the control's client object; of a graphic control, of the
// element that stands for it in its parent's.
std::string AccessibleText(const TControl &control, TextGetter getter)
{
    const bool graphic = GraphicOf(control) != nullptr;
    IAccessible *accessible = nullptr;
    const HRESULT result =
        AccessibleObjectFromWindow(WindowOf(graphic ? *control.Parent() : control), static_cast<DWORD>(OBJID_CLIENT),
                                   __uuidof(IAccessible), reinterpret_cast<void **>(&accessible));
    if (FAILED(result))
        return "no accessible object, error " + std::to_string(result);
    const LONG id = graphic ? ElementAt(*accessible, ShownRect(control)) : CHILDID_SELF;
    std::string text =
        graphic && id == CHILDID_SELF ? "no element where it is shown" : Read(*accessible, ChildId(id), getter);
    accessible->Release();
    return text;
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

// An event as a screen reader hears it: the window it came from and what
// the event's object said when asked at once.
struct Heard {
    HWND Window;
    std::vector<std::string> Said;
    bool operator==(const Heard &) const = default;
};

std::string ControlShownBy(HWND window)
{
    for (const TButton *button : DigitButtons)
        if (WindowOf(*button) == window)
            return button->Name();
    const std::initializer_list<const TControl *> others{Form1->PositionEdit, Form1->ValueEdit, Form1->GroupBox1};
    for (const TControl *control : others)
        if (WindowOf(*control) == window)
            return control->Name();
    return "another window";
}

void PrintTo(const Heard &heard, std::ostream *out)
{
    *out << ControlShownBy(heard.Window) << " said";
    for (const std::string &said : heard.Said)
        *out << " \"" << said << '"';
}

// Who listens now, and what they heard; the hook's callback may run on any
// thread. An event can come while the one before it is still being read: each
// has its place in the order they came.
struct Listener {
    std::vector<HWND> Windows; // none: every window
    std::vector<TextGetter> Asked;
    std::mutex Lock;
    std::vector<Heard> Events;
    int BeingRead = 0;
};

Listener Listening;

// Only the client objects, as screen readers follow them.
void CALLBACK Hear(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD, DWORD)
{
    if (object != OBJID_CLIENT ||
        !(Listening.Windows.empty() ||
          std::find(Listening.Windows.begin(), Listening.Windows.end(), window) != Listening.Windows.end()))
        return;
    std::size_t place = 0;
    {
        const std::lock_guard lock(Listening.Lock);
        place = Listening.Events.size();
        Listening.Events.push_back({window, {}});
        ++Listening.BeingRead;
    }
    std::vector<std::string> said;
    IAccessible *accessible = nullptr;
    VARIANT self{};
    if (SUCCEEDED(AccessibleObjectFromEvent(window, object, child, &accessible, &self))) {
        for (const TextGetter getter : Listening.Asked)
            said.push_back(Read(*accessible, self, getter));
        accessible->Release();
    } else {
        said.emplace_back("no accessible object");
    }
    const std::lock_guard lock(Listening.Lock);
    Listening.Events[place].Said = std::move(said);
    --Listening.BeingRead;
}

bool HeardAll(std::size_t expected)
{
    const std::lock_guard lock(Listening.Lock);
    return Listening.Events.size() >= expected && Listening.BeingRead == 0;
}

void ServeThisThreadsQueue()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&message);
}

// The events of one kind from the windows given that come while the
// program handles what the test does, until as many as expected have
// come, with the texts that the getters read of their objects. Out of
// context, they come through this thread's queue.
std::vector<Heard> HeardDuring(DWORD event, std::vector<TextGetter> asked, std::vector<HWND> windows,
                               std::size_t expected, const std::function<void()> &act)
{
    Listening.Windows = std::move(windows);
    Listening.Asked = std::move(asked);
    Listening.Events.clear();
    HWINEVENTHOOK hook = SetWinEventHook(event, event, nullptr, Hear, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    if (!hook) {
        ADD_FAILURE() << "SetWinEventHook refused, error " << GetLastError();
        return {};
    }
    act();
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!HeardAll(expected) && std::chrono::steady_clock::now() < deadline) {
        ServeThisThreadsQueue();
        std::this_thread::sleep_for(5ms);
    }
    ServeThisThreadsQueue();
    UnhookWinEvent(hook);
    EXPECT_TRUE(HeardAll(0)) << "an event was still being read";
    const std::lock_guard lock(Listening.Lock);
    return Listening.Events;
}

std::vector<HWND> DigitButtonWindows()
{
    std::vector<HWND> windows;
    for (const TButton *button : DigitButtons)
        windows.push_back(WindowOf(*button));
    return windows;
}

std::vector<Heard> RenamesDuring(std::size_t expected, const std::function<void()> &act)
{
    return HeardDuring(EVENT_OBJECT_NAMECHANGE, {&IAccessible::get_accName}, DigitButtonWindows(), expected, act);
}

Heard DigitSaid(int position, int digit)
{
    return {WindowOf(*DigitButtons.at(position)), {SpokenNameOfDigit(position, digit)}};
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

// A screen reader speaks a new name of the focused object: each way of
// clicking a digit button tells of that button's new name, and of no other.
TEST_F(AccessibilityTest, AClickTellsOfTheButtonsNewName)
{
    struct Case {
        const char *How;
        std::function<void()> Click;
    };
    const auto pressOnDigit7 = [](WORD key) {
        return [key] {
            Click(*Form1->PositionEdit);
            for (int press = 0; press < 9; ++press) // ValueEdit, digit buttons 0 to 7
                PressKey(VK_TAB);
            EXPECT_EQ(RenamesDuring(1, [key] { PressKey(key); }), std::vector{DigitSaid(7, 1)});
        };
    };
    const Case cases[] = {
        {"mouse", [] { EXPECT_EQ(RenamesDuring(1, [] { ClickDigit(7); }), std::vector{DigitSaid(7, 1)}); }},
        {"Space", pressOnDigit7(VK_SPACE)},
        {"Enter", pressOnDigit7(VK_RETURN)},
    };
    for (const Case &each : cases) {
        SCOPED_TRACE(each.How);
        each.Click();
        ClickReset();
    }
}

// Only the buttons whose digit goes back to 0 are renamed.
TEST_F(AccessibilityTest, TheResetTellsOfTheNamesItChanges)
{
    ClickDigits({7, 12, 12});
    EXPECT_EQ(RenamesDuring(2, ClickReset), (std::vector{DigitSaid(7, 0), DigitSaid(12, 0)}));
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

// Entering an edit field, a screen reader reads its name and its value:
// every digit of it. The labels beside them say their texts whole.
TEST_F(AccessibilityTest, EditFieldsAndLabelsSayTheirNumbersWhole)
{
    struct Case {
        std::vector<int> Clicks;
        std::string PlaceValue, PlaceValueWords, Total, TotalWords;
    };
    const Case cases[] = {
        {{0, 7}, "2187", "2 Tausend 187", "2188", "2 Tausend 188"},
        {{7, 7}, "4374", "4 Tausend 374", "4374", "4 Tausend 374"},
        {{}, "0", "0", "0", "0"},
    };
    const auto enter = [](const TEdit &edit) {
        const std::vector<Heard> heard =
            HeardDuring(EVENT_OBJECT_FOCUS, {&IAccessible::get_accName, &IAccessible::get_accValue}, {WindowOf(edit)},
                        1, [&] { Click(edit); });
        return heard.empty() ? std::vector<std::string>{"no focus event"} : heard.back().Said;
    };
    for (const Case &each : cases) {
        SCOPED_TRACE(testing::PrintToString(each.Clicks));
        ClickDigits(each.Clicks);
        EXPECT_EQ(enter(*Form1->PositionEdit),
                  (std::vector<std::string>{"Aktueller Trinärwert dezimal konvertiert", each.PlaceValue}));
        EXPECT_EQ(enter(*Form1->ValueEdit),
                  (std::vector<std::string>{"Gesamtwert Trinärzahl dezimal konvertiert", each.Total}));
        EXPECT_EQ(AccessibleName(*Form1->CurrentLabel), each.PlaceValueWords);
        EXPECT_EQ(AccessibleName(*Form1->TotalLabel), each.TotalWords);
        ClickReset();
    }
}

// A window's client object, as a screen reader asks for it.
IAccessible *ClientObject(HWND window)
{
    IAccessible *accessible = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                          reinterpret_cast<void **>(&accessible))))
        ADD_FAILURE() << "no client object";
    return accessible;
}

// A child of a client object, as a screen reader reads it: a window by its
// own object's window, a simple element by its name, role, state and place.
struct ChildSeen {
    HWND Window = nullptr;
    std::string Name;
    LONG Role = 0;
    LONG State = 0;
    std::array<LONG, 4> Place{}; // left, top, right, bottom
    bool operator==(const ChildSeen &) const = default;
};

ChildSeen WindowSeen(HWND window)
{
    ChildSeen seen;
    seen.Window = window;
    return seen;
}

std::array<LONG, 4> Corners(const RECT &rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

void PrintTo(const ChildSeen &seen, std::ostream *out)
{
    if (seen.Window) {
        *out << "window of " << ControlShownBy(seen.Window);
        return;
    }
    *out << '"' << seen.Name << "\" role " << seen.Role << " state " << seen.State << " at " << seen.Place[0] << ", "
         << seen.Place[1] << ", " << seen.Place[2] << ", " << seen.Place[3];
}

HWND WindowOfObject(IDispatch *object)
{
    IAccessible *accessible = nullptr;
    HWND window = nullptr;
    if (object && SUCCEEDED(object->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void **>(&accessible)))) {
        WindowFromAccessibleObject(accessible, &window);
        accessible->Release();
    }
    return window;
}

ChildSeen SeenAs(IAccessible &parent, const VARIANT &child)
{
    if (child.vt == VT_DISPATCH) {
        const HWND window = WindowOfObject(child.pdispVal);
        return WindowSeen(window ? window : HWND(-1));
    }
    ChildSeen seen;
    seen.Name = Read(parent, child, &IAccessible::get_accName);
    VARIANT answer{};
    if (parent.get_accRole(child, &answer) == S_OK && answer.vt == VT_I4)
        seen.Role = answer.lVal;
    if (parent.get_accState(child, &answer) == S_OK && answer.vt == VT_I4)
        seen.State = answer.lVal;
    long left = 0, top = 0, width = 0, height = 0;
    if (parent.accLocation(&left, &top, &width, &height, child) == S_OK)
        seen.Place = {left, top, left + width, top + height};
    return seen;
}

ChildSeen ChildOf(IAccessible &parent, LONG id)
{
    IDispatch *object = nullptr;
    const HRESULT result = parent.get_accChild(ChildId(id), &object);
    VARIANT child = ChildId(id);
    if (result == S_OK && object) {
        child.vt = VT_DISPATCH;
        child.pdispVal = object;
    }
    ChildSeen seen = SeenAs(parent, child);
    if (object)
        object->Release();
    return seen;
}

// What a screen reader should find for a control.
ChildSeen Expected(const TControl &control)
{
    if (!GraphicOf(control))
        return WindowSeen(WindowOf(control));
    const bool label = dynamic_cast<const TLabel *>(&control) != nullptr;
    ChildSeen seen;
    seen.Name = AccessibleName(control);
    seen.Role = label ? ROLE_SYSTEM_STATICTEXT : ROLE_SYSTEM_GRAPHIC;
    seen.State = label ? STATE_SYSTEM_READONLY : 0;
    seen.Place = Corners(ShownRect(control));
    return seen;
}

// The group boxes' children in the order the controls were made, windows and
// the labels and shapes they paint alike.
TEST_F(AccessibilityTest, GroupBoxesListLabelsAndShapesAmongTheirChildren)
{
    struct Case {
        const TGroupBox *Group;
        std::vector<const TControl *> Children;
    };
    std::vector<const TControl *> digits{Form1->CurrentLabel, Form1->TotalLabel,  Form1->PositionEdit,
                                         Form1->StaticText4,  Form1->StaticText5, Form1->ValueEdit,
                                         Form1->StaticText7,  Form1->StaticText8};
    const auto append = [&](const auto &column) {
        for (const TControl *control : column)
            digits.push_back(control);
    };
    append(DigitLabels);
    append(DigitShapes);
    append(DigitButtons);
    append(BaseTexts);
    const Case cases[] = {
        {Form1->GroupBox1, digits},
        {Form1->GroupBox3,
         {Form1->Shape1, Form1->Shape2, Form1->Shape3, Form1->StaticText1, Form1->StaticText2, Form1->StaticText3}},
    };
    ClickDigits({3, 3});
    for (const Case &each : cases) {
        SCOPED_TRACE(each.Group->Name());
        IAccessible *group = ClientObject(WindowOf(*each.Group));
        ASSERT_TRUE(group);
        long count = 0;
        EXPECT_EQ(group->get_accChildCount(&count), S_OK);
        EXPECT_EQ(count, static_cast<long>(each.Children.size()));
        for (std::size_t index = 0; index < each.Children.size(); ++index)
            EXPECT_EQ(ChildOf(*group, static_cast<LONG>(index + 1)), Expected(*each.Children[index]))
                << each.Children[index]->Name();
        group->Release();
    }
}

// Names as the window code gives them, or a label's caption.
TEST_F(AccessibilityTest, LabelsAndShapesSayTheirNames)
{
    ClickDigits({5, 5, 0});
    const std::pair<const TControl *, const char *> cases[] = {
        {DigitLabels[5], "2"},
        {DigitShapes[5], "Stelle 5: 2"},
        {DigitShapes[6], "Stelle 6: 0"},
        {Form1->CurrentLabel, "1"},
        {Form1->TotalLabel, "487"},
        {Form1->Shape1, "Grau: Ziffer 0"},
        {Form1->Shape2, "Türkis: Ziffer 1"},
        {Form1->Shape3, "Hellgrün: Ziffer 2"},
    };
    for (const auto &[control, name] : cases)
        EXPECT_EQ(AccessibleName(*control), name) << control->Name();
}

// Pointing at a label or a shape finds it; at a button, the button's window.
TEST_F(AccessibilityTest, HitTestingFindsLabelsShapesAndWindows)
{
    IAccessible *group = ClientObject(WindowOf(*Form1->GroupBox1));
    ASSERT_TRUE(group);
    for (const TControl *control :
         {static_cast<const TControl *>(DigitLabels[9]), static_cast<const TControl *>(DigitShapes[9]),
          static_cast<const TControl *>(Form1->TotalLabel), static_cast<const TControl *>(DigitButtons[9])}) {
        const RECT shown = ShownRect(*control);
        VARIANT hit{};
        EXPECT_EQ(group->accHitTest((shown.left + shown.right) / 2, (shown.top + shown.bottom) / 2, &hit), S_OK);
        EXPECT_EQ(SeenAs(*group, hit), Expected(*control)) << control->Name();
        if (hit.vt == VT_DISPATCH)
            hit.pdispVal->Release();
    }
    group->Release();
}

// From the first child to the last and back, across windows and elements.
TEST_F(AccessibilityTest, NavigationWalksTheChildrenInOrder)
{
    IAccessible *group = ClientObject(WindowOf(*Form1->GroupBox3));
    ASSERT_TRUE(group);
    const std::vector<const TControl *> order{Form1->Shape1,      Form1->Shape2,      Form1->Shape3,
                                              Form1->StaticText1, Form1->StaticText2, Form1->StaticText3};
    const auto walk = [&](long first, long next) {
        std::vector<ChildSeen> seen;
        VARIANT at{};
        HRESULT result = group->accNavigate(first, ChildId(CHILDID_SELF), &at);
        while (result == S_OK && seen.size() <= order.size()) {
            seen.push_back(SeenAs(*group, at));
            VARIANT from = at;
            if (at.vt == VT_DISPATCH) { // a window: on from its place among the children
                at.pdispVal->Release();
                from = ChildId(0);
                for (std::size_t index = 0; index < order.size(); ++index)
                    if (Expected(*order[index]) == seen.back())
                        from = ChildId(static_cast<LONG>(index + 1));
            }
            result = group->accNavigate(next, from, &at);
        }
        EXPECT_EQ(result, S_FALSE);
        return seen;
    };
    std::vector<ChildSeen> expected;
    for (const TControl *control : order)
        expected.push_back(Expected(*control));
    EXPECT_EQ(walk(NAVDIR_FIRSTCHILD, NAVDIR_NEXT), expected);
    std::reverse(expected.begin(), expected.end());
    EXPECT_EQ(walk(NAVDIR_LASTCHILD, NAVDIR_PREVIOUS), expected);
    group->Release();
}

// A click renames the digit's label and indicator and the two big labels,
// each told of from the group box with its child id, read at once.
TEST_F(AccessibilityTest, AClickTellsOfTheLabelsAndIndicatorsNewNames)
{
    HWND group = WindowOf(*Form1->GroupBox1);
    const std::vector<Heard> heard =
        HeardDuring(EVENT_OBJECT_NAMECHANGE, {&IAccessible::get_accName}, {group}, 4, [] { ClickDigit(7); });
    EXPECT_EQ(heard,
              (std::vector<Heard>{
                  {group, {"1"}}, {group, {"Stelle 7: 1"}}, {group, {"2 Tausend 187"}}, {group, {"2 Tausend 187"}}}));
}

TEST_F(AccessibilityTest, GroupBoxSaysItsDescription)
{
    EXPECT_EQ(AccessibleText(*Form1->GroupBox1, &IAccessible::get_accDescription),
              "30 Trinärstellen, Stelle 0 rechts, Stelle 29 links");
}

// A new description is told of at once, the same one again not at all.
TEST_F(AccessibilityTest, ANewDescriptionIsToldOf)
{
    TButton &button = *DigitButtons[7];
    const auto describe = [&](const char *description) {
        RunOnGuiThread([&] { button.SetAccessibleDescription(description); });
    };
    const auto heard = [&](std::size_t expected, const std::function<void()> &act) {
        return HeardDuring(EVENT_OBJECT_DESCRIPTIONCHANGE, {&IAccessible::get_accDescription}, {WindowOf(button)},
                           expected, act);
    };
    EXPECT_EQ(heard(1, [&] { describe("Gesamtwert 2187"); }),
              (std::vector<Heard>{{WindowOf(button), {"Gesamtwert 2187"}}}));
    EXPECT_EQ(AccessibleText(button, &IAccessible::get_accDescription), "Gesamtwert 2187");
    EXPECT_EQ(heard(1,
                    [&] {
                        describe("Gesamtwert 2187");
                        describe("Gesamtwert 4374");
                    }),
              (std::vector<Heard>{{WindowOf(button), {"Gesamtwert 4374"}}}));
    describe("");
}

// Screen readers say they run (SPI_SETSCREENREADER); this test does as one.
class ScreenReaderRunning {
public:
    ScreenReaderRunning() { Set(TRUE); }
    ScreenReaderRunning(const ScreenReaderRunning &) = delete;
    ScreenReaderRunning &operator=(const ScreenReaderRunning &) = delete;
    ~ScreenReaderRunning() { Set(FALSE); }

private:
    static void Set(BOOL runs) { EXPECT_TRUE(SystemParametersInfoW(SPI_SETSCREENREADER, runs, nullptr, 0)); }
};

std::vector<Heard> AnnouncedDuring(std::size_t expected, const std::function<void()> &act)
{
    return HeardDuring(EVENT_OBJECT_LIVEREGIONCHANGED, {&IAccessible::get_accName}, {}, expected, act);
}

void Announce(const char *message)
{
    RunOnGuiThread([=] { Form1->Announce(message); });
}

std::vector<std::string> SaidOf(const std::vector<Heard> &heard)
{
    std::vector<std::string> said;
    for (const Heard &each : heard)
        said.insert(said.end(), each.Said.begin(), each.Said.end());
    return said;
}

// An announcement comes from a live region that names the message, every
// time it is made, and moves no focus nor shows anything: the panel's corner,
// over it, keeps its colour. Without a screen reader, none is made.
TEST_F(AccessibilityTest, AnnouncementsComeFromALiveRegion)
{
    Click(*Form1->ValueEdit);
    const TColor corner = ShownColour(*Form1->Panel1, {0, 0});
    EXPECT_EQ(AnnouncedDuring(0, [] { Announce("Nicht gehört"); }), std::vector<Heard>{});
    const ScreenReaderRunning screenReader;
    // Each heard before the next: the region's name is read as its event comes.
    for (const char *message : {"Alle Stellen sind 0", "Alle Stellen sind 0", "Stelle 3, Ziffer 2"})
        EXPECT_EQ(SaidOf(AnnouncedDuring(1, [=] { Announce(message); })), std::vector<std::string>{message});
    EXPECT_EQ(FocusedWindow(), WindowOf(*Form1->ValueEdit));
    Settle();
    EXPECT_EQ(ColourName(ShownColour(*Form1->Panel1, {0, 0})), ColourName(corner));
}

// Last: it ends the program. The close box's command, posted: under Xvfb,
// with no window manager, Wine shows no title bar to click.
TEST(AccessibilityClose, CloseBoxEndsTheProgram)
{
    PostMessageW(FormWindow(), WM_SYSCOMMAND, SC_CLOSE, 0);
    ExpectProgramEnds();
}

} // namespace
