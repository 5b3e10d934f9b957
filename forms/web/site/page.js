'use strict';
// The page around the program: its offline copy, and what is left once the
// program has ended.

if ('serviceWorker' in navigator)
    navigator.serviceWorker.register('service-worker.js').catch(() => {});

document.getElementById('Restart').addEventListener('click', () => location.reload());

document.addEventListener('programended', () => {
    window.close(); // only a window that a script opened may close itself
    document.getElementById('Screen').hidden = true;
    document.getElementById('Ended').hidden = false;
    document.getElementById('Restart').focus();
});
