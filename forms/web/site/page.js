'use strict';
// The page around the program: its offline copy, what it says when the
// program cannot start, and what is left once the program has ended.

const OneFile = !document.currentScript.src; // the program inside this page

// Why the program could not start, and what to do about it.
const Reasons = {
    NoWebAssembly: 'Dieser Browser führt kein WebAssembly aus. Öffnen Sie die Seite in einem aktuellen Browser ' +
        '(Chrome, Edge, Firefox oder Safari). Hat die Schule WebAssembly abgeschaltet, kann ihre IT es wieder erlauben.',
    Policy: 'Die Content-Security-Policy des Servers verbietet WebAssembly. Wer den Server betreut, ergänzt in ihr ' +
        "bei script-src (oder default-src) die Angabe 'wasm-unsafe-eval'.",
    FromFile: 'Die Seite ist aus einer Datei geöffnet, und dieser Browser lädt das Programm so nicht. Öffnen Sie ' +
        'stattdessen die Datei Trinaerzahlen.html aus demselben Ordner.',
    Damaged: 'Die Programmdatei fehlt auf dem Server oder ist beschädigt. Laden Sie die Seite neu. Hilft das nicht, ' +
        'muss die Seite noch einmal vollständig auf den Server kopiert werden.',
};

let Refused = false; // the page's or the server's policy refused WebAssembly
document.addEventListener('securitypolicyviolation', event => {
    Refused ||= event.blockedURI === 'wasm-eval' || event.blockedURI === 'eval';
});

function CannotStart(what) {
    if (!document.getElementById('Failed').hidden)
        return;
    const text = String(what);
    const reason = typeof WebAssembly !== 'object' ? 'NoWebAssembly'
        : Refused || /Content.Security.Policy|CSP|unsafe-eval/i.test(text) ? 'Policy'
        : location.protocol === 'file:' && !OneFile ? 'FromFile'
        : 'Damaged';
    document.getElementById('Screen').hidden = true;
    document.getElementById('Reason').textContent = Reasons[reason];
    document.getElementById('Failed').hidden = false;
    // The next visit asks the server again rather than a copy that did not start.
    navigator.serviceWorker?.getRegistration().then(registration => registration?.unregister()).catch(() => {});
}

// The program's loader takes this object as its module.
var Module = {onAbort: CannotStart};

// The loader itself missing.
window.addEventListener('error', event => {
    if (event.target instanceof HTMLScriptElement)
        CannotStart(event.target.src);
}, true);

if (location.protocol === 'https:' || location.protocol === 'http:') {
    if (!window.isSecureContext)
        console.warn('Trinärzahlen: ohne HTTPS startet die Seite nicht ohne Netz und lässt sich nicht installieren.');
    else if ('serviceWorker' in navigator)
        navigator.serviceWorker.register('service-worker.js', {updateViaCache: 'none'}).catch(() => {});
}

document.getElementById('Restart').addEventListener('click', () => location.reload());

document.addEventListener('programended', () => {
    window.close(); // only a window that a script opened may close itself
    document.getElementById('Screen').hidden = true;
    document.getElementById('Ended').hidden = false;
    document.getElementById('Restart').focus();
});
