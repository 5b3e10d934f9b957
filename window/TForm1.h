#pragma once

// The main window: its designed controls come from TForm1.ui; the digit row,
// 30 columns of digit, indicator, button and base "3", is built by FormCreate.

#include "ui_TForm1.h"

class TForm1 final : public TForm, public Ui::TForm1 {
public:
    TForm1();

    void FormCreate(TObject *Sender);
    void RetryBitBtnClick(TObject *Sender);
    void DigitButtonClick(TObject *Sender);
};

extern TForm1 *Form1;
