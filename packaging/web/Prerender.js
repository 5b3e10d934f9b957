'use strict';
// Runs the program once in a page of jsdom and prints the window it has made,
// as the page shows it before the program runs: the elements of the screen
// without their style attributes, the focused one to be focused at once and
// the form busy until the program runs it,
// each element's styles as a rule of its id, and the form's extent.
//
//     node Prerender.js PAGE.html LOADER.js PROGRAM.wasm
//
// jsdom lays nothing out and keeps no font shorthand: each element's style
// here records what the program sets, in the order it sets it, and the
// line height of its font as a browser reads it back.
const fs = require('fs');
const {JSDOM} = require('jsdom');

const [page, loader, program] = process.argv.slice(2);
const dom = new JSDOM(fs.readFileSync(page, 'utf8').replace(/<script[^>]*><\/script>/g, ''),
                      {runScripts: 'outside-only', url: 'https://localhost/'});
const window = dom.window, document = window.document;

const styles = new WeakMap();
const Kebab = name => name.replace(/[A-Z]/g, letter => '-' + letter.toLowerCase());
const Camel = name => name.replace(/-([a-z])/g, (_, letter) => letter.toUpperCase());
function RecordedStyle() {
    const values = new Map();
    return new Proxy({}, {
        get(_, name) {
            if (name === 'removeProperty')
                return property => values.delete(Camel(property));
            if (name === 'cssText')
                return [...values].map(([property, value]) => `${Kebab(property)}:${value}`).join(';');
            if (name === 'lineHeight' && !values.has(name))
                return (/\/(\S+)/.exec(values.get('font') || '') || [])[1] || '';
            return values.get(name) ?? '';
        },
        set(_, name, value) {
            values.delete(name); // a later setting comes last, as in a browser
            if (value !== '')
                values.set(name, String(value));
            return true;
        },
    });
}
Object.defineProperty(window.HTMLElement.prototype, 'style', {
    get() {
        if (!styles.has(this))
            styles.set(this, RecordedStyle());
        return styles.get(this);
    },
});
// The faces never load here; the fit is the page's, before the program runs.
const Never = new Promise(() => {});
document.fonts = {ready: Never, load: () => Never};
window.getComputedStyle = () => ({font: ''});
window.FitScreen = () => 1;
window.CondenseStatusTexts = () => {};

// The fit's own styles, which the page sets as it fits the screen.
const FitStyles = new Set(['zoom', 'font-size-adjust']);

function Serialise() {
    const screen = document.getElementById('Screen'), form = screen.querySelector('.Form');
    form.setAttribute('aria-busy', 'true'); // until the program runs it
    if (screen.contains(document.activeElement))
        document.activeElement.setAttribute('autofocus', ''); // focused from the first frame, as by the program
    const rules = [];
    for (const element of screen.querySelectorAll('*')) {
        if (element.localName === 'input')
            element.setAttribute('value', element.value);
        const declarations = element.style.cssText.split(';').filter(item => item && !FitStyles.has(item.split(':')[0]));
        if (declarations.length === 0)
            continue;
        if (!element.id)
            throw new Error(`a styled <${element.localName}> without an id`);
        rules.push(`#${element.id} { ${declarations.join('; ')}; }`);
    }
    process.stdout.write(JSON.stringify({
        markup: screen.innerHTML,
        style: rules.join('\n') + '\n',
        width: parseInt(form.style.width),
        height: parseInt(form.style.height),
    }));
    process.exit(0);
}

window.alert = message => {
    console.error(message);
    process.exit(1);
};
window.Module = {
    instantiateWasm: (imports, receive) => {
        WebAssembly.instantiate(fs.readFileSync(program), imports)
            .then(result => receive(result.instance, result.module))
            .catch(error => {
                console.error(error);
                process.exit(1);
            });
        return {};
    },
    onAbort: error => {
        console.error(error);
        process.exit(1);
    },
    postRun: [Serialise],
};
window.eval(fs.readFileSync(loader, 'utf8'));
