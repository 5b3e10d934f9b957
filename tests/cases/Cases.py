"""The window suites' shared cases (ClickSequences.txt, StatusPanels.txt)."""
import collections
import pathlib

Folder = pathlib.Path(__file__).resolve().parent
ResetClick = 'reset'  # Wiederholen

# Clicks: digit buttons' positions, or ResetClick; digits: the digits set,
# every other 0; panels: status panels 1, 3 and 5.
ClickSequence = collections.namedtuple(
    'ClickSequence', 'Name Clicks Digits PositionEdit CurrentLabel ValueEdit TotalLabel Panels')


def Lines(name):
    """The lines of a case file without its comments."""
    text = (Folder / name).read_text(encoding='utf-8')
    return [line for line in text.splitlines() if line and not line.startswith('#')]


def ClickSequences():
    sequences = []
    for line in Lines('ClickSequences.txt'):
        fields = line.split(' | ')
        if len(fields) != 10:
            raise ValueError(f'a click sequence of ten fields expected: {line}')
        clicks = [ResetClick if click == 'R' else int(click) for click in fields[1].split()]
        digits = {int(position): int(digit)
                  for position, _, digit in (word.partition('=') for word in fields[2].split()) if digit}
        sequences.append(ClickSequence(fields[0], clicks, digits, *fields[3:7], tuple(fields[7:10])))
    return sequences


def InitialStatusPanels():
    panels = []
    for line in Lines('StatusPanels.txt'):
        if len(line) < 2 or line[0] != '"' or line[-1] != '"':
            raise ValueError(f"a panel's text between quotes expected: {line}")
        panels.append(line[1:-1])
    return panels
