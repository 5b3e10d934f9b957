#pragma once

// The 30-digit ternary register: advancing a position's digit 0 -> 1 -> 2 -> 0,
// the place value digit x 3^position and the total of all place values.
//
// A digit has no store of its own: it is the colour of its position's cell
// (grey 0, aqua 1, lime 2), read and written through ColourCells. In the
// window the cells are the indicators' brush colours; elsewhere PlainColourCells
// holds them. Showing anything is left to the caller.

#include "Colour.h"

#include <array>
#include <cstdint>

using Position = std::uint8_t;
using Digit = std::uint8_t;

inline constexpr Position PositionCount = 30;

// Grey is 0, aqua is 1, every other colour counts as 2.
constexpr Digit DigitOfColour(TColor colour)
{
    return colour == clGray ? 0 : colour == clAqua ? 1 : 2;
}

class ColourCells {
public:
    virtual TColor CellColour(Position position) const = 0;
    virtual void SetCellColour(Position position, TColor colour) = 0;

protected:
    ~ColourCells() = default;
};

class PlainColourCells final : public ColourCells {
public:
    PlainColourCells() { Cells.fill(clGray); }

    TColor CellColour(Position position) const override { return Cells.at(position); }
    void SetCellColour(Position position, TColor colour) override { Cells.at(position) = colour; }

private:
    std::array<TColor, PositionCount> Cells{};
};

class TernaryRegister {
public:
    explicit TernaryRegister(ColourCells &cells) : Cells(cells) {}

    // digit x 3^position; at position 0 the digit is read from cell 0 instead,
    // which Advance has already set to the new digit's colour.
    std::int64_t PlaceValue(Position position, Digit digit) const;

    // Moves the position's cell to the next colour and stores its place value,
    // which it returns. Only this position changes: there is no carry.
    std::int64_t Advance(Position position);

    // Sums all 30 place values afresh.
    std::int64_t RecomputeTotal();

    // Every cell grey, every value 0.
    void Reset();

    std::array<std::int64_t, PositionCount> PlaceValues{};
    std::int64_t TotalValue = 0;
    Position CurrentPosition = 0;
    Digit CurrentDigit = 0;

private:
    ColourCells &Cells;
};
