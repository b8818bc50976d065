#!/usr/bin/env python3
"""Lays out the page beside the built game in OUT (the web build folder):
index.html, shell.js, page_texts.js, sw.js, manifest.webmanifest and the
app icons. Every file the page loads is named with the build's version
(?v=VERSION, the first 12 hex digits of a SHA-256 over all of them), so a
browser or a cache can keep them for good and an update never mixes two
builds; the service worker's cache carries the same version.

usage: finish_page.py PAGE_SOURCES OUT ICON_DIR
  PAGE_SOURCES  tools/web (the templates)
  ICON_DIR      the app icon scaled by koikoi_iconsizes: ICON_DIR/NxN/apps/koikoi.png
"""
import hashlib
import json
import os
import shutil
import sys

ICON_SIZES = (180, 192, 512)  # iOS home screen; Android's launcher and splash screen
DOWNLOADS = ('koikoi.wasm', 'koikoi.data')  # fetched by shell.js with a progress bar
COPIED = ('shell.js', 'page_texts.js')


def read(path):
    with open(path, 'rb') as f:
        return f.read()


def write_text(path, text):
    tmp = path + '.tmp'
    with open(tmp, 'w', encoding='utf-8') as f:
        f.write(text)
    os.replace(tmp, path)


def main(src, out, icon_dir):
    icons = {size: os.path.join(icon_dir, f'{size}x{size}', 'apps', 'koikoi.png') for size in ICON_SIZES}
    templates = {name: read(os.path.join(src, name)).decode('utf-8')
                 for name in ('index.html', 'sw.js', 'manifest.webmanifest')}
    digest = hashlib.sha256()
    for path in ([os.path.join(out, f) for f in ('koikoi.js',) + DOWNLOADS] +
                 [os.path.join(src, f) for f in COPIED] + list(icons.values())):
        digest.update(read(path))
    for name in sorted(templates):
        digest.update(templates[name].encode('utf-8'))
    version = digest.hexdigest()[:12]
    versioned = lambda name: f'{name}?v={version}'

    os.makedirs(os.path.join(out, 'icons'), exist_ok=True)
    for size, path in icons.items():
        shutil.copyfile(path, os.path.join(out, 'icons', f'icon-{size}.png'))
    for name in COPIED:
        shutil.copyfile(os.path.join(src, name), os.path.join(out, name))

    build = {'version': version, 'files': {f: os.path.getsize(os.path.join(out, f)) for f in DOWNLOADS}}
    write_text(os.path.join(out, 'index.html'), templates['index.html']
               .replace('@BUILD@', json.dumps(build)).replace('@VERSION@', version))

    manifest = json.loads(templates['manifest.webmanifest'])
    manifest['icons'] = [{'src': versioned(f'icons/icon-{size}.png'), 'sizes': f'{size}x{size}',
                          'type': 'image/png', 'purpose': 'any'} for size in ICON_SIZES if size != 180]
    write_text(os.path.join(out, 'manifest.webmanifest'), json.dumps(manifest, indent=2, ensure_ascii=False) + '\n')

    # index.html first: the worker checks that it is of this version.
    files = (['index.html', 'manifest.webmanifest'] +
             [versioned(f) for f in COPIED + ('koikoi.js',) + DOWNLOADS] +
             [versioned(f'icons/icon-{size}.png') for size in ICON_SIZES])
    write_text(os.path.join(out, 'sw.js'), templates['sw.js']
               .replace('@VERSION@', version).replace('@FILES@', json.dumps(files)))
    print(f'web page: version {version}')


if __name__ == '__main__':
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
