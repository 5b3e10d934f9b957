#include "WebColours.h"

std::string CssColour(TColor colour)
{
    colour = DefaultColour(colour);
    return "rgb(" + std::to_string(RedOf(colour)) + "," + std::to_string(GreenOf(colour)) + "," +
           std::to_string(BlueOf(colour)) + ")";
}
