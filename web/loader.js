// Starts the web client: checks for WebAssembly, loads the fonts (so that the
// first frame already draws Korean text in our face), downloads the program
// and its data with a progress bar, sizes the canvas to the device's pixels
// and hands the page to the program (qx-client.js).
(function () {
    'use strict';
    const loading = document.getElementById('loading');
    const message = document.getElementById('loading-message');
    const fill = document.getElementById('loading-fill');
    const canvas = document.getElementById('canvas');
    const params = new URLSearchParams(window.location.search);

    function fail(text) {
        loading.classList.remove('hidden');
        loading.classList.add('error');
        message.textContent = text;
        window.qxLoadError = text;
    }

    if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
        fail('이 브라우저는 WebAssembly를 지원하지 않아 게임을 실행할 수 없습니다.\n' +
             '최신 Chrome, Safari, Firefox, Samsung Internet에서 열어 주세요.');
        return;
    }

    // Progress over every download, weighted by bytes once their sizes are known.
    const parts = {};
    function progress(name, loaded, total) {
        parts[name] = {loaded: loaded, total: Math.max(total, loaded)};
        let l = 0, t = 0;
        for (const k in parts) { l += parts[k].loaded; t += parts[k].total; }
        fill.style.width = (t > 0 ? Math.min(100, 100 * l / t) : 0) + '%';
    }

    async function download(url, name) {
        const response = await fetch(url);
        if (!response.ok) throw new Error(url + ': ' + response.status);
        const total = Number(response.headers.get('Content-Length')) || 0;
        if (!response.body || !response.body.getReader) {
            const buffer = await response.arrayBuffer();
            progress(name, buffer.byteLength, buffer.byteLength);
            return buffer;
        }
        const reader = response.body.getReader();
        const chunks = [];
        let loaded = 0;
        progress(name, 0, total);
        for (;;) {
            const step = await reader.read();
            if (step.done) break;
            chunks.push(step.value);
            loaded += step.value.length;
            progress(name, loaded, total);
        }
        const bytes = new Uint8Array(loaded);
        let at = 0;
        for (const c of chunks) { bytes.set(c, at); at += c.length; }
        return bytes.buffer;
    }

    // CSS pixels times the device pixel ratio: text and edges stay crisp.
    function fitCanvas() {
        const vw = window.innerWidth, vh = window.innerHeight;
        const portraitWidth = Math.min(vw, Math.round(vh * 9 / 16));
        const cssWidth = vw <= vh ? vw : portraitWidth;
        const dpr = window.devicePixelRatio || 1;
        canvas.style.width = cssWidth + 'px';
        canvas.style.height = vh + 'px';
        canvas.width = Math.round(cssWidth * dpr);
        canvas.height = Math.round(vh * dpr);
    }
    window.addEventListener('resize', fitCanvas);
    fitCanvas();

    async function loadFonts() {
        const list = JSON.parse(new TextDecoder().decode(await download('fonts/fonts.json', 'fonts.json')));
        const faces = await Promise.all(list.fonts.map(async function (f) {
            const bytes = await download('fonts/' + f.file, f.file);
            const face = new FontFace(f.family, bytes);
            await face.load();
            document.fonts.add(face);
            return {file: f.file, bytes: new Uint8Array(bytes)};
        }));
        return faces;
    }

    // The first scene and level from the address; the ranking game by default.
    function programArguments() {
        const args = [];
        const scene = params.get('scene');
        args.push('--scene', scene && /^[A-Za-z0-9_]+$/.test(scene) ? scene : '03_PuzzleScene');
        const level = params.get('level');
        if (level && /^-?[0-9]{1,9}$/.test(level)) args.push('--level', level);
        return args;
    }

    async function start() {
        const [faces, wasm] = await Promise.all([loadFonts(), download('qx-client.wasm', 'wasm')]);
        // A page that embeds the game may name the game server before this
        // script runs; the address bar cannot, so a link cannot send a
        // player's requests (and user id) elsewhere.
        const config = window.qxConfig || {};
        window.Module = {
            qxServerBase: typeof config.serverBase === 'string' ? config.serverBase : '',
            arguments: programArguments(),
            canvas: canvas,
            wasmBinary: wasm,
            preRun: [function () {
                // The program finds the same faces as files under /fonts.
                FS.mkdir('/fonts');
                for (const f of faces) FS.writeFile('/fonts/' + f.file, f.bytes);
            }],
            monitorRunDependencies: function () {},
            setStatus: function (text) {
                const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
                if (m) progress('data', Number(m[1]), Number(m[2]));
            },
            onRuntimeInitialized: function () {
                loading.classList.add('hidden');
                canvas.focus();
            },
            onAbort: function (what) { fail('게임을 실행하지 못했습니다.\n' + what); },
            print: function (text) { console.log(text); },
            printErr: function (text) { console.warn(text); },
        };
        const script = document.createElement('script');
        script.src = 'qx-client.js';
        script.onerror = function () { fail('게임 파일을 받지 못했습니다. 연결을 확인한 후 새로 고쳐 주세요.'); };
        document.body.appendChild(script);
    }

    // What the browser tests read and drive (see src/main/WebTestState.h).
    window.qxTest = {
        state: function () {
            if (!window.Module || !Module.calledRun) return null;
            return JSON.parse(Module.UTF8ToString(Module._qx_test_state()));
        },
        fetch: function (method, url, body) {
            Module.ccall('qx_test_fetch', null, ['string', 'string', 'string'], [method, url, body || '']);
        },
        setPref: function (key, value) {
            Module.ccall('qx_test_set_pref', null, ['string', 'number'], [key, value]);
        },
        // Page points (CSS pixels) to press the piece in a slot and to hold it
        // so that its first cell floats over a board cell.
        pieceDrag: function (slot, row, col) {
            if (!window.Module || !Module.calledRun) return null;
            const o = JSON.parse(Module.UTF8ToString(Module._qx_test_piece_drag(slot, row, col)));
            if (!o.press) return null;
            const r = canvas.getBoundingClientRect();
            const k = r.width / canvas.width;
            const page = (p) => ({x: r.left + p[0] * k, y: r.top + p[1] * k});
            return {press: page(o.press), hold: page(o.hold)};
        },
        find: function (path) {
            if (!window.Module || !Module.calledRun) return null;
            const bytes = new TextEncoder().encode(path + '\0');
            const ptr = Module._malloc(bytes.length);
            Module.HEAPU8.set(bytes, ptr);
            const o = JSON.parse(Module.UTF8ToString(Module._qx_test_find(ptr)));
            Module._free(ptr);
            if (o.rect) {
                // Canvas pixels to the page's CSS pixels, for pointer events.
                const r = canvas.getBoundingClientRect();
                const k = r.width / canvas.width;
                o.center = {x: r.left + (o.rect[0] + o.rect[2] / 2) * k,
                            y: r.top + (o.rect[1] + o.rect[3] / 2) * k};
                o.cssRect = [r.left + o.rect[0] * k, r.top + o.rect[1] * k, o.rect[2] * k, o.rect[3] * k];
            }
            return o;
        },
    };

    start().catch(function (e) {
        fail('게임을 불러오지 못했습니다. 연결을 확인한 후 새로 고쳐 주세요.\n' + e.message);
    });
})();
