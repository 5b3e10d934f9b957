"""What Orca, Debian's screen reader, says while a user works the window by
keyboard. Run inside an X server started with -noreset and inside
dbus-run-session; starts the accessibility bus, Speech Dispatcher, Orca and
the program, and ends them all."""
import subprocess
import sys

from OrcaSession import Listen, Main, NotStarted, OrcaRunning, Started

# What the user does, the keys, what Orca must say in the step's utterances
# (joined by " | "), and what it must not: a number with its last digit lost.
STEPS = [
    ('the window opens, the focus in the place-value field holding 0', [],
     r'Aktueller Trinärwert dezimal konvertiert.*(^|\W)0\b', None),
    ('Tab to the total field holding 0', ['Tab'], r'Gesamtwert Trinärzahl dezimal konvertiert.*(^|\W)0\b', None),
    ('Tab to the digit button of position 0', ['Tab'], r'(^|\| )Stelle 0, Ziffer 0\b', None),
    ('Tab on to position 7', ['Tab'] * 7, r'(^|\| )Stelle 7, Ziffer 0\b', None),
    ('Space on it', ['space'], r'(^|\| )Stelle 7, Ziffer 1\b', None),
    ('Space again', ['space'], r'(^|\| )Stelle 7, Ziffer 2\b', None),
    ("Orca's where-am-I (KP_Enter) tells the new total", ['KP_Enter'], r'Stelle 7, Ziffer 2.*Gesamtwert 4374', None),
    ('Shift+Tab back to the total field holding 4374', ['shift+Tab'] * 8,
     r'Gesamtwert Trinärzahl dezimal konvertiert.*\b4374\b', r'\b437\b'),
    ('Shift+Tab to the place-value field holding 4374', ['shift+Tab'],
     r'Aktueller Trinärwert dezimal konvertiert.*\b4374\b', r'\b437\b'),
    ('Alt+W resets', ['alt+w'], r'Alle Stellen sind 0', None),
    ('Tab to the total field, now holding 0', ['Tab'], r'Gesamtwert Trinärzahl dezimal konvertiert.*(^|\W)0\b', None),
    ("Orca's status-bar command (Insert+KP_Enter twice)", ['Insert+KP_Enter', 'Insert+KP_Enter'],
     r'Aktuelle Trinärwert Position.*\b7\b.*\b4374\b.*\b4374\b', None),
]


def Run(program, root, log):
    with OrcaRunning(root, log) as speech:
        # Orca is up before the program, as it is for a blind user.
        with Started([program], log, QT_QPA_PLATFORM='xcb'):
            focused = subprocess.run(['timeout', '30', 'xdotool', 'search', '--sync', '--onlyvisible',
                                      '--class', 'trinaerzahlen', 'windowfocus', '--sync'])
            if focused.returncode != 0:
                raise NotStarted('the window did not appear')
            return Listen(speech, STEPS)


Main(lambda root, log: Run(sys.argv[1], root, log))
