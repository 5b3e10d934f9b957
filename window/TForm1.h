#pragma once

// The main window: its designed controls come from its layout; the digit row,
// 30 columns of digit, indicator, button and base "3", is built by FormCreate.

#include "Containers.h"
#include "TButton.h"
#include "TEdit.h"
#include "TForm.h"
#include "TLabel.h"
#include "TShape.h"
#include "TStatusBar.h"

class TForm1 final : public TForm {
public:
    TForm1();

    TPanel *Panel1 = Find<TPanel>("Panel1");
    TStatusBar *StatusBar1 = Find<TStatusBar>("StatusBar1");
    TGroupBox *GroupBox1 = Find<TGroupBox>("GroupBox1");
    TLabel *CurrentLabel = Find<TLabel>("CurrentLabel");
    TLabel *TotalLabel = Find<TLabel>("TotalLabel");
    TEdit *PositionEdit = Find<TEdit>("PositionEdit");
    TStaticText *StaticText4 = Find<TStaticText>("StaticText4");
    TStaticText *StaticText5 = Find<TStaticText>("StaticText5");
    TEdit *ValueEdit = Find<TEdit>("ValueEdit");
    TStaticText *StaticText7 = Find<TStaticText>("StaticText7");
    TStaticText *StaticText8 = Find<TStaticText>("StaticText8");
    TGroupBox *GroupBox2 = Find<TGroupBox>("GroupBox2");
    TBitBtn *CloseBitBtn = Find<TBitBtn>("CloseBitBtn");
    TBitBtn *RetryBitBtn = Find<TBitBtn>("RetryBitBtn");
    TGroupBox *GroupBox3 = Find<TGroupBox>("GroupBox3");
    TShape *Shape1 = Find<TShape>("Shape1");
    TShape *Shape2 = Find<TShape>("Shape2");
    TShape *Shape3 = Find<TShape>("Shape3");
    TStaticText *StaticText1 = Find<TStaticText>("StaticText1");
    TStaticText *StaticText2 = Find<TStaticText>("StaticText2");
    TStaticText *StaticText3 = Find<TStaticText>("StaticText3");
    TStaticText *StaticText6 = Find<TStaticText>("StaticText6");
    TStaticText *StaticText9 = Find<TStaticText>("StaticText9");
    TStaticText *StaticText10 = Find<TStaticText>("StaticText10");
    TStaticText *StaticText11 = Find<TStaticText>("StaticText11");
    TStaticText *StaticText12 = Find<TStaticText>("StaticText12");

    void FormCreate(TObject *Sender);
    void RetryBitBtnClick(TObject *Sender);
    void DigitButtonClick(TObject *Sender);
};

extern TForm1 *Form1;
