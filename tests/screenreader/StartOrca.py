"""Starts Orca through its own launcher, with two changes for a test: a timer
that wakes Orca's main loop every 100 ms, so that a signal's Python handler
runs while Orca is idle (Orca 48 ends on SIGTERM only then) and its debug log
reaches the file as it is written; and no check for other Orcas of the user,
whose desktop's Orca, if any, is on another bus. With --no-say-all-on-load,
Orca does not read a new web page from its top: that reading moves the
caret, and with it a browser's focus, to the page's start, away from the
control that a key in the meantime has focused."""
import importlib.machinery
import importlib.util
import sys

from gi.repository import GLib

loader = importlib.machinery.SourceFileLoader('orca_launcher', '/usr/bin/orca')
launcher = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
loader.exec_module(launcher)
launcher.otherOrcas = lambda: []
if '--no-say-all-on-load' in sys.argv:
    from orca import settings
    sys.argv.remove('--no-say-all-on-load')
    settings.sayAllOnLoad = False


def Tick():
    if launcher.debug.debugFile:
        launcher.debug.debugFile.flush()
    return True


GLib.timeout_add(100, Tick)
sys.exit(launcher.main())
