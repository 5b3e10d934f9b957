"""A browser or driver in a process group of its own, killed with every
process it started when the test ends, also when it fails or runs out of
time; a test that fails shows what the group wrote."""
import contextlib
import os
import signal
import subprocess
import sys


@contextlib.contextmanager
def ProcessGroup(command, log, **options):
    process = subprocess.Popen(command, stdout=log, stderr=log, stdin=subprocess.DEVNULL, start_new_session=True,
                               **options)
    try:
        yield process
    except BaseException:
        log.seek(0)
        sys.stdout.write(log.read())
        raise
    finally:
        with contextlib.suppress(ProcessLookupError):
            os.killpg(process.pid, signal.SIGKILL)
        process.wait()


def EndBy(seconds):
    """Turns the end of the time, and a request to terminate, into an
    exception, so that the test's clean-up still runs."""
    def Stop(number, _):
        raise TimeoutError(f'stopped by {signal.Signals(number).name}')
    signal.signal(signal.SIGALRM, Stop)
    signal.signal(signal.SIGTERM, Stop)
    signal.alarm(seconds)
