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
    // The next visit asks the server again rather than a copy that did not
    // start: past the worker, and with the browser's cache of each file renewed.
    navigator.serviceWorker?.getRegistration().then(registration => registration?.unregister()).catch(() => {});
    for (const address of [location.href, ...performance.getEntriesByType('resource').map(entry => entry.name)])
        fetch(address, {cache: 'reload'}).catch(() => {});
}

// The program's loader takes this object as its module; it asks where its
// .wasm is as it runs, unless it holds it.
let Loaded = OneFile, Started = false;
var Module = {
    onAbort: CannotStart,
    onRuntimeInitialized: () => {
        Started = true;
        KeepOffline();
    },
    locateFile: (path, prefix) => (Loaded = true, prefix + path),
    postRun: [TakeEarlyClicks], // the program has taken over the screen
};

// The .wasm that the page preloads, compiled from that very response: a
// request of the preload's mode and credentials, which every engine hands
// the preload to. Served as another type than application/wasm, it is
// compiled once it has arrived, as the console notes.
const Preloaded = document.querySelector('link[rel=preload][as=fetch]');
function Compiled(response, imports) {
    const type = (response.headers.get('Content-Type') || '').split(';')[0].trim().toLowerCase();
    if (!response.ok || type === 'application/wasm')
        return WebAssembly.instantiateStreaming(response, imports);
    console.warn(`Trinärzahlen: der Server sendet ${Preloaded.href} als ${type || 'Datei ohne Typ'}, nicht als ` +
        'application/wasm; das Programm wird erst nach dem vollständigen Laden übersetzt.');
    return response.arrayBuffer().then(program => WebAssembly.instantiate(program, imports));
}
if (Preloaded)
    Module.instantiateWasm = (imports, receive) => {
        Loaded = true;
        fetch(Preloaded.href, {mode: 'no-cors', credentials: 'include'})
            .then(response => Compiled(response, imports))
            .then(result => receive(result.instance, result.module))
            .catch(CannotStart);
        return {}; // its exports follow
    };

// The loader missing (it has run by now), or its fetch of the program refused.
document.addEventListener('DOMContentLoaded', () => Loaded || CannotStart('loader'));
window.addEventListener('unhandledrejection', event => Started || CannotStart(event.reason));

// Opened from a file, where the browser may refuse to fetch the program and
// keeps its loader's errors to itself.
if (location.protocol === 'file:' && !OneFile)
    fetch(document.scripts[document.scripts.length - 1].src).catch(CannotStart);

// Once the program runs, its version is kept for starting without a network.
// The worker is registered by its version, read from the server past every
// cache: a browser asks whether its worker is still current by its date,
// which a new build may share with the old one.
function KeepOffline() {
    if (location.protocol !== 'https:' && location.protocol !== 'http:')
        return;
    if (!window.isSecureContext)
        console.warn('Trinärzahlen: ohne HTTPS startet die Seite nicht ohne Netz und lässt sich nicht installieren.');
    else if ('serviceWorker' in navigator)
        fetch('service-worker.js', {cache: 'no-store'})
            .then(response => response.ok ? response.text() : Promise.reject(response.status))
            .then(worker => {
                const address = new URL(`service-worker.js?${/const Version = '(\w+)'/.exec(worker)[1]}`, location.href);
                if (navigator.serviceWorker.controller?.scriptURL !== address.href)
                    return navigator.serviceWorker.register(address, {updateViaCache: 'none'});
            })
            .catch(() => {});
}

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
