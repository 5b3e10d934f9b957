#pragma once

// The window suites' shared cases (ClickSequences.txt, StatusPanels.txt).

#include "CaseTexts.h"

#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

inline constexpr int ResetClick = -1; // Wiederholen

struct ClickSequence {
    std::string Name;
    std::vector<int> Clicks;   // digit buttons' positions, or ResetClick
    std::map<int, int> Digits; // the digits set; every other is 0
    std::string PositionEdit;
    std::string CurrentLabel;
    std::string ValueEdit;
    std::string TotalLabel;
    std::string Panels[3]; // status panels 1, 3 and 5
};

namespace CaseFile {

// The lines of a case text without its comments.
inline std::vector<std::string> Lines(const char *text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        if (!line.empty() && line.front() != '#')
            lines.push_back(line);
    return lines;
}

inline std::vector<std::string> Fields(const std::string &line)
{
    std::vector<std::string> fields;
    for (std::size_t start = 0;;) {
        const std::size_t end = line.find(" | ", start);
        fields.push_back(line.substr(start, end - start));
        if (end == std::string::npos)
            return fields;
        start = end + 3;
    }
}

inline std::vector<std::string> Words(const std::string &field)
{
    std::vector<std::string> words;
    std::istringstream stream(field);
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

} // namespace CaseFile

inline std::vector<ClickSequence> ClickSequences()
{
    std::vector<ClickSequence> sequences;
    for (const std::string &line : CaseFile::Lines(ClickSequencesText)) {
        const std::vector<std::string> fields = CaseFile::Fields(line);
        if (fields.size() != 10)
            throw std::runtime_error("a click sequence of ten fields expected: " + line);
        ClickSequence sequence{fields[0], {},        {},        fields[3],
                               fields[4], fields[5], fields[6], {fields[7], fields[8], fields[9]}};
        for (const std::string &click : CaseFile::Words(fields[1]))
            sequence.Clicks.push_back(click == "R" ? ResetClick : std::stoi(click));
        for (const std::string &digit : CaseFile::Words(fields[2]))
            if (const std::size_t equals = digit.find('='); equals != std::string::npos)
                sequence.Digits[std::stoi(digit.substr(0, equals))] = std::stoi(digit.substr(equals + 1));
        sequences.push_back(std::move(sequence));
    }
    return sequences;
}

inline std::vector<std::string> InitialStatusPanels()
{
    std::vector<std::string> panels;
    for (const std::string &line : CaseFile::Lines(StatusPanelsText)) {
        if (line.size() < 2 || line.front() != '"' || line.back() != '"')
            throw std::runtime_error("a panel's text between quotes expected: " + line);
        panels.push_back(line.substr(1, line.size() - 2));
    }
    return panels;
}
