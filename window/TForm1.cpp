#include "TForm1.h"

#include "DigitRow.h"
#include "Form1Layout.h"
#include "IntToStr.h"
#include "ScaleWords.h"

TForm1 *Form1 = nullptr;

DigitColumn<TLabel> DigitLabels{};
DigitColumn<TShape> DigitShapes{};
DigitColumn<TButton> DigitButtons{};
DigitColumn<TStaticText> BaseTexts{};

namespace {

class IndicatorColours final : public ColourCells {
public:
    TColor CellColour(Position position) const override { return DigitShapes.at(position)->BrushColor(); }
    void SetCellColour(Position position, TColor colour) override { DigitShapes.at(position)->SetBrushColor(colour); }
};

IndicatorColours Indicators;

enum StatusPanel { PositionPanel = 1, PlaceValuePanel = 3, TotalPanel = 5 };

constexpr int DigitFontHeight = -24; // 18 pt at 96 dpi

// Column p stands 40 pixels left of column p - 1; position 0 is rightmost.
constexpr int ColumnLeft(int rightmostLeft, Position position) { return rightmostLeft - 40 * position; }

// What a screen reader says for a digit button; its caption is only the position.
std::string SpokenName(Position position, Digit digit)
{
    return "Stelle " + IntToStr(position) + ", Ziffer " + IntToStr(digit);
}

// What an indicator tells: its position and the digit its colour shows.
std::string IndicatorName(Position position, Digit digit)
{
    return "Stelle " + IntToStr(position) + ": " + IntToStr(digit);
}

void ShowDigit(Position position, Digit digit)
{
    DigitLabels[position]->SetCaption(IntToStr(digit));
    DigitShapes[position]->SetAccessibleName(IndicatorName(position, digit));
    DigitButtons[position]->SetAccessibleName(SpokenName(position, digit));
}

} // namespace

TernaryRegister Register{Indicators};

TForm1::TForm1() : TForm(Form1Design)
{
    RetryBitBtn->OnClick = EventHandler(this, &TForm1::RetryBitBtnClick);
    FormCreate(this);
}

// The new controls are owned by this form and shown in GroupBox1.
void TForm1::FormCreate(TObject *)
{
    // 18 pt in the parent's face; the digits green, the bases in the parent's colour.
    TFont baseFont = GroupBox1->Font();
    baseFont.Height = DigitFontHeight;
    TFont digitFont = baseFont;
    digitFont.Color = clGreen;
    for (Position p = 0; p < PositionCount; ++p) {
        TLabel *label = DigitLabels[p] = Create<TLabel>(*GroupBox1, "DigitLabel" + IntToStr(p));
        label->SetPosition(ColumnLeft(1210, p), 20);
        label->Tag = p;
        label->SetFont(digitFont);
        label->SetCaption("0");
        label->Show();
    }
    for (Position p = 0; p < PositionCount; ++p) {
        TShape *shape = DigitShapes[p] = Create<TShape>(*GroupBox1, "DigitShape" + IntToStr(p));
        shape->SetBounds({ColumnLeft(1200, p), 60, 30, 15});
        shape->SetBrushColor(clGray);
        shape->Tag = p;
        shape->SetAccessibleName(IndicatorName(p, 0));
        shape->Show();
    }
    for (Position p = 0; p < PositionCount; ++p) {
        TButton *button = DigitButtons[p] = Create<TButton>(*GroupBox1, "DigitButton" + IntToStr(p));
        button->SetBounds({ColumnLeft(1200, p), 90, 30, 30});
        button->Tag = p;
        button->SetCaption(IntToStr(p));
        button->SetAccessibleName(SpokenName(p, 0));
        button->Show();
        button->OnClick = EventHandler(this, &TForm1::DigitButtonClick);
    }
    for (Position p = 0; p < PositionCount; ++p) {
        TStaticText *base = BaseTexts[p] = Create<TStaticText>(*GroupBox1, "BaseText" + IntToStr(p));
        base->SetPosition(ColumnLeft(1193, p), 125);
        base->SetFont(baseFont);
        base->SetCaption("3");
        base->Show();
    }
}

void TForm1::DigitButtonClick(TObject *Sender)
{
    auto *button = dynamic_cast<TButton *>(Sender);
    if (!button)
        return;
    const auto position = static_cast<Position>(button->Tag);
    // Only the button clicked last tells the total.
    if (position != Register.CurrentPosition)
        DigitButtons[Register.CurrentPosition]->SetAccessibleDescription("");

    PositionEdit->SetText(IntToStr(Register.Advance(position)));
    ShowDigit(position, Register.CurrentDigit);
    StatusBar1->SetPanelText(PositionPanel, IntToStr(Register.CurrentPosition));
    CurrentLabel->SetCaption(AddScaleWords(PositionEdit->Text()));

    ValueEdit->SetText(IntToStr(Register.RecomputeTotal()));
    TotalLabel->SetCaption(AddScaleWords(ValueEdit->Text()));

    StatusBar1->SetPanelText(PlaceValuePanel, PositionEdit->Text());
    StatusBar1->SetPanelText(TotalPanel, ValueEdit->Text());
    button->SetAccessibleDescription("Gesamtwert " + ValueEdit->Text());
}

void TForm1::RetryBitBtnClick(TObject *)
{
    DigitButtons[Register.CurrentPosition]->SetAccessibleDescription("");
    Register.Reset();
    for (Position p = 0; p < PositionCount; ++p)
        ShowDigit(p, 0);
    ValueEdit->SetText("0");
    PositionEdit->SetText("0");
    CurrentLabel->SetCaption("0");
    TotalLabel->SetCaption("0");
    Announce("Alle Stellen sind 0");
}
