#pragma once

// The controls of the digit row, indexed by position, and the register whose
// colour cells are the indicators' brush colours. They live as long as the
// program; the controls themselves belong to Form1.

#include "TButton.h"
#include "TLabel.h"
#include "TShape.h"
#include "TernaryRegister.h"

#include <array>

template <class Control>
using DigitColumn = std::array<Control *, PositionCount>;

extern DigitColumn<TLabel> DigitLabels;
extern DigitColumn<TShape> DigitShapes;
extern DigitColumn<TButton> DigitButtons;
extern DigitColumn<TStaticText> BaseTexts;

extern TernaryRegister Register;
