#include "TernaryRegister.h"

#include <numeric>

std::int64_t TernaryRegister::PlaceValue(Position position, Digit digit) const
{
    if (position == 0)
        return DigitOfColour(Cells.CellColour(0));
    std::int64_t power = 3;
    for (Position step = 1; step < position; ++step)
        power *= 3;
    return power * digit;
}

std::int64_t TernaryRegister::Advance(Position position)
{
    std::int64_t &placeValue = PlaceValues.at(position);
    CurrentPosition = position;
    const TColor colour = Cells.CellColour(position);
    if (colour == clGray) {
        Cells.SetCellColour(position, clAqua);
        CurrentDigit = 1;
    } else if (colour == clAqua) {
        Cells.SetCellColour(position, clLime);
        CurrentDigit = 2;
    } else {
        Cells.SetCellColour(position, clGray);
        CurrentDigit = 0;
    }
    return placeValue = PlaceValue(position, CurrentDigit);
}

std::int64_t TernaryRegister::RecomputeTotal()
{
    return TotalValue = std::accumulate(PlaceValues.begin(), PlaceValues.end(), std::int64_t{0});
}

void TernaryRegister::Reset()
{
    for (Position position = 0; position < PositionCount; ++position) {
        PlaceValues[position] = 0;
        Cells.SetCellColour(position, clGray);
    }
    TotalValue = 0;
    CurrentPosition = 0;
}
