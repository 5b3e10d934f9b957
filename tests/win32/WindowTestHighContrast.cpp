// The window under a high-contrast scheme: faces, fields and every text in
// the scheme's colours, the indicators and the legend in grey, aqua and lime
// outlined in the scheme's text colour; and the design's colours again when
// the scheme is turned off, without a restart.
//
// Windows turns a scheme on by setting its system colours and the
// high-contrast flag, and telling the windows. Wine sets and announces the
// colours (SetSysColors) but refuses SPI_SETHIGHCONTRAST and answers
// SPI_GETHIGHCONTRAST with the flag off; so the program's import of
// SystemParametersInfoW is pointed at a function that answers as Windows does.

#include "WindowTestDriver.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <iterator>
#include <utility>

namespace {

std::atomic<bool> SchemeOn;
decltype(&SystemParametersInfoW) SystemParameters = nullptr;

BOOL WINAPI SystemParametersWithScheme(UINT action, UINT parameter, PVOID value, UINT flags)
{
    if (action != SPI_GETHIGHCONTRAST || !SystemParameters(action, parameter, value, flags))
        return SystemParameters(action, parameter, value, flags);
    auto &contrast = *static_cast<HIGHCONTRASTW *>(value);
    contrast.dwFlags = HCF_AVAILABLE | (SchemeOn ? HCF_HIGHCONTRASTON : 0);
    return TRUE;
}

bool RedirectImport()
{
    SystemParameters = reinterpret_cast<decltype(&SystemParametersInfoW)>(
        reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "SystemParametersInfoW")));
    auto *base = reinterpret_cast<BYTE *>(GetModuleHandleW(nullptr));
    const auto &headers =
        *reinterpret_cast<const IMAGE_NT_HEADERS *>(base + reinterpret_cast<const IMAGE_DOS_HEADER *>(base)->e_lfanew);
    const IMAGE_DATA_DIRECTORY &imports = headers.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    bool found = false;
    for (auto *library = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR *>(base + imports.VirtualAddress);
         library->Name; ++library)
        for (auto *entry = reinterpret_cast<IMAGE_THUNK_DATA *>(base + library->FirstThunk); entry->u1.Function;
             ++entry)
            if (entry->u1.Function == reinterpret_cast<ULONG_PTR>(SystemParameters)) {
                DWORD protection = 0;
                VirtualProtect(&entry->u1.Function, sizeof entry->u1.Function, PAGE_READWRITE, &protection);
                entry->u1.Function = reinterpret_cast<ULONG_PTR>(&SystemParametersWithScheme);
                VirtualProtect(&entry->u1.Function, sizeof entry->u1.Function, protection, &protection);
                found = true;
            }
    return found;
}

// Points the program's import of SystemParametersInfoW at the function above,
// once; false if it has none.
bool AnswerForTheScheme()
{
    static const bool redirected = RedirectImport();
    return redirected;
}

// The system colours a scheme sets: its faces and fields, and its texts and bevels.
constexpr int SchemeElements[] = {COLOR_BTNFACE,  COLOR_WINDOW,      COLOR_WINDOWTEXT, COLOR_BTNTEXT, COLOR_WINDOWFRAME,
                                  COLOR_3DSHADOW, COLOR_3DHIGHLIGHT, COLOR_3DDKSHADOW, COLOR_3DLIGHT};

struct Scheme {
    const char *Name;
    COLORREF Face;
    COLORREF Text;
};

std::ostream &operator<<(std::ostream &stream, const Scheme &scheme) { return stream << scheme.Name; }

const Scheme Schemes[] = {
    {"High Contrast Black", RGB(0, 0, 0), RGB(255, 255, 255)},
    {"High Contrast White", RGB(255, 255, 255), RGB(0, 0, 0)},
};

std::array<COLORREF, std::size(SchemeElements)> Saved;

// Sets the colours and the flag, and tells the windows, as Windows does.
void TurnOn(const Scheme &scheme)
{
    for (std::size_t i = 0; i < std::size(SchemeElements); ++i)
        Saved[i] = GetSysColor(SchemeElements[i]);
    COLORREF colours[std::size(SchemeElements)];
    for (std::size_t i = 0; i < std::size(SchemeElements); ++i)
        colours[i] =
            SchemeElements[i] == COLOR_BTNFACE || SchemeElements[i] == COLOR_WINDOW ? scheme.Face : scheme.Text;
    SchemeOn = true;
    SetSysColors(static_cast<int>(std::size(SchemeElements)), SchemeElements, colours);
    SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0, SMTO_ABORTIFHUNG, 5000, nullptr);
    Settle();
}

void TurnOff()
{
    SchemeOn = false;
    SetSysColors(static_cast<int>(std::size(SchemeElements)), SchemeElements, Saved.data());
    SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0, SMTO_ABORTIFHUNG, 5000, nullptr);
    Settle();
}

// Each text with its design colour, which it must not show under a scheme.
std::vector<std::pair<const TControl *, TColor>> DesignTextColours()
{
    std::vector<std::pair<const TControl *, TColor>> texts = {
        {Form1->CurrentLabel, clNavy},  {Form1->TotalLabel, clRed},   {Form1->StaticText6, clMaroon},
        {Form1->StaticText11, clGreen}, {Form1->StaticText12, clRed},
    };
    for (const TLabel *digit : DigitLabels)
        texts.emplace_back(digit, clGreen);
    return texts;
}

// A shape's outline: the middle of each edge.
void ExpectOutline(const TShape &shape, COLORREF colour)
{
    const RECT shown = ShownRect(shape);
    const LONG width = shown.right - shown.left;
    const LONG height = shown.bottom - shown.top;
    for (const POINT edge :
         {POINT{width / 2, 0}, POINT{0, height / 2}, POINT{width / 2, height - 1}, POINT{width - 1, height / 2}})
        EXPECT_EQ(ColourName(ShownColour(shape, edge)), ColourName(colour))
            << shape.Name() << " outline at " << edge.x << ", " << edge.y;
}

class HighContrastTest : public testing::TestWithParam<Scheme> {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(AnswerForTheScheme()) << "the program imports no SystemParametersInfoW";
    }
    void SetUp() override { TurnOn(GetParam()); }
    void TearDown() override
    {
        ClickReset();
        TurnOff();
    }
};

TEST_P(HighContrastTest, FacesFieldsAndTextsTakeTheSchemesColours)
{
    const Scheme &scheme = GetParam();
    // A point of each surface, from its client area's corner.
    const std::pair<const TControl *, POINT> surfaces[] = {
        {Form1->Panel1, {10, 200}},      {Form1->GroupBox1, {600, 200}}, {Form1->GroupBox3, {300, 70}},
        {Form1->StatusBar1, {1100, 10}}, {Form1->ValueEdit, {300, 15}},  {Form1->PositionEdit, {180, 15}},
    };
    for (const auto &[control, at] : surfaces)
        EXPECT_EQ(ColourName(ShownColour(*control, at)), ColourName(scheme.Face)) << control->Name();
    for (const auto &[text, design] : DesignTextColours()) {
        EXPECT_TRUE(ShowsColour(*text, scheme.Text)) << text->Name() << " not in " << ColourName(scheme.Text);
        EXPECT_FALSE(ShowsColour(*text, design)) << text->Name() << " still in " << ColourName(design);
    }
    for (const TControl *text : {Form1->StaticText9, Form1->StaticText4})
        EXPECT_TRUE(ShowsColour(*text, scheme.Text)) << text->Name();
}

TEST_P(HighContrastTest, IndicatorsAndLegendKeepTheirColours)
{
    ClickDigits({0, 1, 1});
    ExpectDigitsShown({{0, 1}, {1, 2}});
    for (const TShape *indicator : DigitShapes)
        ExpectOutline(*indicator, GetParam().Text);
    const std::pair<const TShape *, const char *> legend[] = {
        {Form1->Shape1, "grey"}, {Form1->Shape2, "aqua"}, {Form1->Shape3, "lime"}};
    for (const auto &[shape, colour] : legend) {
        EXPECT_EQ(ColourName(ShownColour(*shape, {32, 8})), colour) << shape->Name();
        ExpectOutline(*shape, GetParam().Text);
    }
}

INSTANTIATE_TEST_SUITE_P(Schemes, HighContrastTest, testing::ValuesIn(Schemes));

// Turned off again, the window shows the design's colours at once.
TEST(HighContrastOffTest, DesignColoursReturn)
{
    ASSERT_TRUE(AnswerForTheScheme());
    TurnOn(Schemes[0]);
    TurnOff();
    for (const auto &[text, design] : DesignTextColours())
        EXPECT_TRUE(ShowsColour(*text, design)) << text->Name() << " not in " << ColourName(design);
    ExpectOutline(*Form1->Shape1, RGB(0, 0, 0));
    EXPECT_EQ(ColourName(ShownColour(*Form1->Panel1, {10, 200})), ColourName(Saved[0]));
}

} // namespace
