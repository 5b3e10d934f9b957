#pragma once

// German scale words between the groups of three digits of a decimal text:
// "1594323" -> "1 Millionen 594 Tausend 323". The words keep their plural for
// every group and a group of zeros keeps its word ("1 Millionen 000 Tausend 000").
// Texts of up to 3 or more than 15 characters come back unchanged.

#include <string>

std::string AddScaleWords(std::string text);
