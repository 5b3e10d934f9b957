'use strict';
// The page around the program: its offline copy, and what is left once the
// program has ended.

if ('serviceWorker' in navigator)
    navigator.serviceWorker.register('service-worker.js').catch(() => {});

document.getElementById('Restart').addEventListener('click', () => location.reload());

// An installed app's window closes as a program's does; a tab stays with
// its browser, and says that the program has ended as its restart takes focus.
document.addEventListener('programended', () => {
    if (matchMedia('(display-mode: standalone)').matches)
        window.close();
    const ended = document.getElementById('Ended'), restart = document.getElementById('Restart');
    ended.querySelector('p').id = 'EndedText';
    restart.setAttribute('aria-describedby', 'EndedText');
    document.getElementById('Screen').hidden = true;
    ended.hidden = false;
    restart.focus();
});
