"""Puts the site together from the program's build: each file that belongs to
one version of the program is named by its content and written so into the
page, the styles and the loader; the service worker lists every file with
its size and SHA-256. The page holds the window as the program first shows
it, made by running the program (Prerender.js), with its styles in the
style sheet. Beside the site, one self-contained HTML file with the program,
fonts and styles inside, and optionally the zip of the whole folder.

    BuildSite.py INPUTS.json OUT [--program DIR] [--zip FILE]

INPUTS.json names the program's folder (the loader and the .wasm), the
folder of the same program as node runs it, the single-file loader, the page's sources, the served fonts and the icons."""
import argparse
import base64
import hashlib
import json
import os
import pathlib
import shutil
import subprocess
import zipfile

PROGRAM = 'trinaerzahlen'
SINGLE_FILE = 'Trinaerzahlen.html'  # opens by double-click, without a server


def Hash(data):
    return hashlib.sha256(data).hexdigest()


def Versioned(name, data):
    """name.ext as name.<first 16 hex digits of its SHA-256>.ext."""
    path = pathlib.PurePosixPath(name)
    return str(path.with_name(f'{path.stem}.{Hash(data)[:16]}{path.suffix}'))


def Prerendered(page, loader, wasm):
    """The window as the program first shows it: its markup, its styles and its extent."""
    environment = dict(os.environ, NODE_PATH='/usr/share/nodejs')  # Debian's jsdom
    node = shutil.which('node') or shutil.which('nodejs') or 'node'
    prerender = pathlib.Path(__file__).with_name('Prerender.js')
    return json.loads(subprocess.run([node, prerender, page, loader, wasm], env=environment, check=True,
                                     stdout=subprocess.PIPE, text=True).stdout)


def Replaced(text, old, new, where):
    if old not in text:
        raise SystemExit(f'{where} names no {old}')
    return text.replace(old, new)


class Site:
    def __init__(self, inputs, program):
        self.inputs = inputs
        self.program = pathlib.Path(program or inputs['program'])
        self.page = pathlib.Path(inputs['page'])
        self.files = {}  # served path: content
        self.names = {}  # source name: served path

    def Add(self, name, data, versioned=True):
        served = Versioned(name, data) if versioned else name
        self.files[served] = data
        self.names[name] = served
        return served

    def Build(self):
        fonts = pathlib.Path(self.inputs['fonts'])
        for font in sorted(fonts.glob('*.woff2')):
            self.Add(f'fonts/{font.name}', font.read_bytes())
        wasm = self.Add(f'{PROGRAM}.wasm', (self.program / f'{PROGRAM}.wasm').read_bytes())
        loader = (self.program / f'{PROGRAM}.js').read_text()
        self.Add(f'{PROGRAM}.js', Replaced(loader, f'"{PROGRAM}.wasm"', f'"{wasm}"', 'the loader').encode())
        prerendered = pathlib.Path(self.inputs['prerendered'])  # the same program, as node runs it
        window = Prerendered(self.page / 'index.html', prerendered / f'{PROGRAM}.js', prerendered / f'{PROGRAM}.wasm')
        style = (self.page / 'forms.css').read_text() + '\n/* The window as the program first shows it. */\n' + \
            window['style']
        for name in self.names:
            if name.startswith('fonts/'):
                style = Replaced(style, f'url({name})', f'url({self.names[name]})', 'forms.css')
        self.Add('forms.css', style.encode())
        self.Add('page.js', (self.page / 'page.js').read_bytes())
        self.Add('screen.js', (self.page / 'screen.js').read_bytes())
        page = (self.page / 'index.html').read_text()
        for name, served in self.names.items():
            page = Replaced(page, f'"{name}"', f'"{served}"', 'index.html')
        page = Replaced(page, '<html lang="de">',
                        f'<html lang="de" data-form-width="{window["width"]}" data-form-height="{window["height"]}">',
                        'index.html')
        page = Replaced(page, '<div id="Screen"></div>', f'<div id="Screen">{window["markup"]}</div>', 'index.html')
        self.Add('index.html', page.encode(), versioned=False)
        self.Add('manifest.webmanifest', (self.page / 'manifest.webmanifest').read_bytes(), versioned=False)
        for icon in sorted(pathlib.Path(self.inputs['icons']).glob('*.png')):
            self.Add(f'icons/{icon.name}', icon.read_bytes(), versioned=False)
        self.files['service-worker.js'] = self.Worker().encode()
        self.files[SINGLE_FILE] = self.SingleFile(page, style).encode()

    def Worker(self):
        listed = {path: [len(data), Hash(data)] for path, data in sorted(self.files.items())}
        version = Hash(json.dumps(listed, sort_keys=True).encode())[:16]
        worker = (self.page / 'service-worker.js.in').read_text()
        worker = Replaced(worker, '@VERSION@', version, 'service-worker.js.in')
        return Replaced(worker, '@FILES@', json.dumps(listed, indent=1), 'service-worker.js.in')

    def SingleFile(self, page, style):
        """index.html with its styles, fonts, icon, page script and a loader
        that holds the .wasm inside it: nothing to fetch."""
        def DataUrl(kind, data):
            return f'data:{kind};base64,{base64.b64encode(data).decode()}'
        for name, served in self.names.items():
            if name.startswith('fonts/'):
                style = style.replace(f'url({served})', f'url({DataUrl("font/woff2", self.files[served])})')
        scripts = [(self.page / 'page.js').read_text(), pathlib.Path(self.inputs['single']).read_text()]
        screen = (self.page / 'screen.js').read_text()
        if any('</script' in script for script in scripts + [screen]):
            raise SystemExit('a script holds </script')
        kept = []
        for line in page.splitlines():
            if 'Content-Security-Policy' in line or '<script' in line or 'rel="manifest"' in line or \
                    'rel="apple-touch-icon"' in line or 'rel="preload"' in line:
                continue
            if 'rel="stylesheet"' in line:
                line = f'<style>\n{style}</style>\n<script>\n{screen}</script>'
            elif 'rel="icon"' in line:
                line = f'<link rel="icon" href="{DataUrl("image/png", self.files["icons/trinaerzahlen-32.png"])}">'
            elif line == '</body>':
                kept += [f'<script>\n{script}</script>' for script in scripts]
            kept.append(line)
        return '\n'.join(kept) + '\n'

    def Write(self, out):
        shutil.rmtree(out, ignore_errors=True)
        for path, data in self.files.items():
            target = out / path
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_bytes(data)

    def Zip(self, path, folder):
        with zipfile.ZipFile(path, 'w', zipfile.ZIP_DEFLATED, compresslevel=9) as archive:
            for served, data in sorted(self.files.items()):
                archive.writestr(f'{folder}/{served}', data)


def main():
    arguments = argparse.ArgumentParser()
    arguments.add_argument('inputs')
    arguments.add_argument('out')
    arguments.add_argument('--program', help="the program's folder, instead of the one INPUTS.json names")
    arguments.add_argument('--zip')
    options = arguments.parse_args()
    inputs = json.loads(pathlib.Path(options.inputs).read_text())
    site = Site(inputs, options.program)
    site.Build()
    site.Write(pathlib.Path(options.out))
    if options.zip:
        site.Zip(options.zip, pathlib.PurePath(options.zip).stem)


if __name__ == '__main__':
    main()
