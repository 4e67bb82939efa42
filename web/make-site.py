#!/usr/bin/env python3
"""Finishes the web site after the program is linked.

- Packs assets/ into two files: what the first scene needs (web/first-load.txt)
  and the rest, which the page loads after the first frame. Identical files are
  packed once; the others become links to it.
- Gives every file but the page a content-hashed name (name.<hash>.ext), which
  the server lets browsers keep for a year, and writes the names into
  index.html, which the server has revalidated on every visit.
- Writes a brotli (.br) and a gzip (.gz) copy of each file that they make
  smaller, for the server to send by the request's Accept-Encoding.

usage: make-site.py SITE ASSETS FIRST_LOAD_LIST WEB_SOURCE
"""
import fnmatch
import hashlib
import json
import os
import re
import struct
import subprocess
import sys

HASHED = re.compile(r'\.[0-9a-f]{10}\.[^./]+(\.br|\.gz)?$')
# A compressed copy must save at least this much to be worth a second file.
MIN_SAVING = 0.03


def read(path):
    with open(path, 'rb') as f:
        return f.read()


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path + '.tmp', 'wb') as f:
        f.write(data)
    os.replace(path + '.tmp', path)


def digest(data):
    return hashlib.sha256(data).hexdigest()


def first_load(list_path):
    patterns, fonts = [], []
    for line in open(list_path, encoding='utf-8'):
        line = line.strip()
        if not line or line.startswith('#'):
            continue
        if line.startswith('font '):
            fonts.append(line[5:].strip())
        else:
            patterns.append(line)
    return patterns, fonts


def asset_files(assets):
    files = []
    for root, _, names in os.walk(assets):
        for name in names:
            files.append(os.path.relpath(os.path.join(root, name), assets).replace(os.sep, '/'))
    return sorted(files)


def split_packs(assets, patterns):
    """Two packs of (path, bytes) plus links (path, target): one copy per content,
    kept in the first pack when any of its names is needed first."""
    def needed_first(path):
        return any(fnmatch.fnmatch(path, p) for p in patterns)

    groups = {}
    for path in asset_files(assets):
        data = read(os.path.join(assets, path))
        groups.setdefault(digest(data), (data, []))[1].append(path)
    packs = {'first': {'files': [], 'links': []}, 'more': {'files': [], 'links': []}}
    for data, paths in groups.values():
        paths.sort(key=lambda p: (not needed_first(p), p))
        original = paths[0]
        packs['first' if needed_first(original) else 'more']['files'].append((original, data))
        for other in paths[1:]:
            packs['first' if needed_first(other) else 'more']['links'].append(('/assets/' + other, '/assets/' + original))
    return packs


def pack_bytes(pack):
    """4 bytes of index length (little-endian), the index as JSON, then the files."""
    index = {'files': [], 'links': [list(link) for link in sorted(pack['links'])]}
    offset = 0
    for path, data in sorted(pack['files']):
        index['files'].append(['/assets/' + path, offset, len(data)])
        offset += len(data)
    head = json.dumps(index, separators=(',', ':')).encode()
    return struct.pack('<I', len(head)) + head + b''.join(d for _, d in sorted(pack['files']))


def hashed_name(name, data):
    stem, ext = os.path.splitext(name)
    return '%s.%s%s' % (stem, digest(data)[:10], ext)


def compress(path):
    raw = os.path.getsize(path)
    for suffix, command in (('.br', ['brotli', '-q', '11', '-f', '-o', path + '.br', path]),
                            ('.gz', ['gzip', '-9', '-n', '-k', '-f', path])):
        subprocess.run(command, check=True)
        if os.path.getsize(path + suffix) > raw * (1 - MIN_SAVING):
            os.remove(path + suffix)


def main():
    site, assets, list_path, web = sys.argv[1:5]
    test_hooks = '--test-hooks' in sys.argv[5:]
    patterns, first_fonts = first_load(list_path)
    outputs = {}  # logical name -> bytes

    packs = split_packs(assets, patterns)
    for part in ('first', 'more'):
        outputs['assets-%s.pack' % part] = pack_bytes(packs[part])
    outputs['loader.js'] = read(os.path.join(web, 'loader.js'))
    if test_hooks:  # only the test build carries the browser tests' hooks
        outputs['loader.js'] += read(os.path.join(web, 'test-hooks.js'))
    outputs['qx-client.js'] = read(os.path.join(site, 'qx-client.js'))
    outputs['qx-client.wasm'] = read(os.path.join(site, 'qx-client.wasm'))
    faces = json.load(open(os.path.join(site, 'fonts', 'fonts.json')))['fonts']
    for face in faces:
        outputs['fonts/' + face['file']] = read(os.path.join(site, 'fonts', face['file']))

    names = {name: hashed_name(name, data) for name, data in outputs.items()}
    for name, data in outputs.items():
        target = os.path.join(site, names[name])
        if not os.path.exists(target) or read(target) != data:
            write(target, data)
            compress(target)

    manifest = {
        'files': {n: names[n] for n in ('qx-client.js', 'qx-client.wasm', 'assets-first.pack', 'assets-more.pack')},
        'fonts': [{'family': f['family'], 'file': f['file'], 'url': names['fonts/' + f['file']],
                   'first': f['family'] in first_fonts} for f in faces],
    }
    first = [names['qx-client.wasm'], names['assets-first.pack']] + \
        [names['fonts/' + f['file']] for f in faces if f['family'] in first_fonts]
    preloads = ''.join('<link rel="preload" href="%s" as="fetch" crossorigin>\n' % url for url in first)
    page = read(os.path.join(web, 'index.html')).decode()
    script = '<script src="loader.js"></script>'
    if script not in page:
        sys.exit('index.html does not load loader.js')
    page = page.replace('</title>\n', '</title>\n' + preloads, 1)
    page = page.replace(script, '<script>window.qxSite = %s;</script>\n<script src="%s"></script>' %
                        (json.dumps(manifest, separators=(',', ':')), names['loader.js']))
    write(os.path.join(site, 'index.html'), page.encode())
    compress(os.path.join(site, 'index.html'))

    # Hashed files of earlier builds.
    keep = set(names.values())
    for root, _, files in os.walk(site):
        for name in files:
            rel = os.path.relpath(os.path.join(root, name), site).replace(os.sep, '/')
            if HASHED.search(rel) and re.sub(r'\.(br|gz)$', '', rel) not in keep:
                os.remove(os.path.join(root, name))
    # The unhashed copies are not served any more: only the page names files.
    for stale in ('loader.js', 'loader.js.br', 'loader.js.gz', 'qx-client.data'):
        if os.path.exists(os.path.join(site, stale)):
            os.remove(os.path.join(site, stale))


if __name__ == '__main__':
    main()
