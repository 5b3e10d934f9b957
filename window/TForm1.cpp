#include "TForm1.h"

#include "DigitRow.h"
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
    void SetCellColour(Position position, TColor colour) override { DigitShapes.at(position)->setBrushColor(colour); }
};

IndicatorColours Indicators;

constexpr TStatusPanel StatusPanels[] = {
    {"Aktuelle Trinärwert Position ", 160},
    {"0", 50},
    {"Aktueller Trinärwert als Dezimal-Angabe", 220},
    {"", 120},
    {"Gesamtwert der Trinärzahl im Dezimalformat", 250},
    {"", 130},
    {"", 50},
    {"", 50},
};

enum StatusPanel { PositionPanel = 1, PlaceValuePanel = 3, TotalPanel = 5 };

constexpr int DigitFontHeight = -24;   // 18 pt at 96 dpi

// Column p stands 40 pixels left of column p - 1; position 0 is rightmost.
constexpr int ColumnLeft(int rightmostLeft, Position position)
{
    return rightmostLeft - 40 * position;
}

QString ScaleWordsOf(const QString &digits)
{
    return QString::fromStdString(AddScaleWords(digits.toStdString()));
}

// What a screen reader says for a digit button; its caption is only the position.
QString SpokenName(Position position, Digit digit)
{
    return QStringLiteral("Stelle %1, Ziffer %2").arg(position).arg(digit);
}

void ShowDigit(Position position, Digit digit)
{
    DigitLabels[position]->setCaption(IntToStr(digit));
    DigitButtons[position]->setAccessibleName(SpokenName(position, digit));
}

} // namespace

TernaryRegister Register{Indicators};

TForm1::TForm1()
{
    setupUi(this);
    AdoptLayout();
    StatusBar1->SetPanels(StatusPanels);
    RetryBitBtn->OnClick(this, &TForm1::RetryBitBtnClick);
    FormCreate(this);
}

// The new controls are children of GroupBox1 and so belong to this form.
void TForm1::FormCreate(TObject *)
{
    for (Position p = 0; p < PositionCount; ++p) {
        TLabel *label = DigitLabels[p] = new TLabel(GroupBox1);
        label->setObjectName(QStringLiteral("DigitLabel%1").arg(p));
        label->move(ColumnLeft(1210, p), 20);
        label->Tag = p;
        label->setFontHeight(DigitFontHeight);
        label->setFontColor(clGreen);
        label->setCaption(QStringLiteral("0"));
        label->show();
    }
    for (Position p = 0; p < PositionCount; ++p) {
        TShape *shape = DigitShapes[p] = new TShape(GroupBox1);
        shape->setObjectName(QStringLiteral("DigitShape%1").arg(p));
        shape->setGeometry(ColumnLeft(1200, p), 60, 30, 15);
        shape->setBrushColor(clGray);
        shape->Tag = p;
        shape->setAccessibleName(QStringLiteral("Anzeige der Stelle %1").arg(p));
        shape->show();
    }
    for (Position p = 0; p < PositionCount; ++p) {
        TButton *button = DigitButtons[p] = new TButton(GroupBox1);
        button->setObjectName(QStringLiteral("DigitButton%1").arg(p));
        button->setGeometry(ColumnLeft(1200, p), 90, 30, 30);
        button->Tag = p;
        button->setText(IntToStr(p));
        button->setAccessibleName(SpokenName(p, 0));
        button->show();
        button->OnClick(this, &TForm1::DigitButtonClick);
    }
    for (Position p = 0; p < PositionCount; ++p) {
        TStaticText *base = BaseTexts[p] = new TStaticText(GroupBox1);
        base->setObjectName(QStringLiteral("BaseText%1").arg(p));
        base->move(ColumnLeft(1193, p), 125);
        base->setFontHeight(DigitFontHeight);
        base->setCaption(QStringLiteral("3"));
        base->show();
    }
}

void TForm1::DigitButtonClick(TObject *Sender)
{
    const auto *button = dynamic_cast<TButton *>(Sender);
    if (!button)
        return;
    const auto position = static_cast<Position>(button->Tag);

    PositionEdit->setText(IntToStr(Register.Advance(position)));
    ShowDigit(position, Register.CurrentDigit);
    StatusBar1->SetPanelText(PositionPanel, IntToStr(Register.CurrentPosition));
    CurrentLabel->setCaption(ScaleWordsOf(PositionEdit->text()));

    ValueEdit->setText(IntToStr(Register.RecomputeTotal()));
    TotalLabel->setCaption(ScaleWordsOf(ValueEdit->text()));

    StatusBar1->SetPanelText(PlaceValuePanel, PositionEdit->text());
    StatusBar1->SetPanelText(TotalPanel, ValueEdit->text());
}

void TForm1::RetryBitBtnClick(TObject *)
{
    Register.Reset();
    for (Position p = 0; p < PositionCount; ++p)
        ShowDigit(p, 0);
    const QString zero = QStringLiteral("0");
    ValueEdit->setText(zero);
    PositionEdit->setText(zero);
    CurrentLabel->setCaption(zero);
    TotalLabel->setCaption(zero);
}
