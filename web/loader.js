// Starts the web client: checks for WebAssembly, downloads what the first scene
// needs (the program, the first asset pack and its fonts) with a progress bar,
// sizes the canvas to the device's pixels and hands the page to the program
// (qx-client.js). After the first frame the other assets and fonts follow in
// the background. The file names (content-hashed) come from window.qxSite,
// which the build writes into index.html.
(function () {
    'use strict';
    const loading = document.getElementById('loading');
    const message = document.getElementById('loading-message');
    const fill = document.getElementById('loading-fill');
    const canvas = document.getElementById('canvas');
    const params = new URLSearchParams(window.location.search);
    const site = window.qxSite;

    function fail(text) {
        loading.classList.remove('hidden');
        loading.classList.add('error');
        message.textContent = text;
        window.qxLoadError = text;
    }
    // The program reports here what it cannot start (an unknown scene, say).
    window.qxShowError = fail;

    if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
        fail('이 브라우저는 WebAssembly를 지원하지 않아 게임을 실행할 수 없습니다.\n' +
             '최신 Chrome, Safari, Firefox, Samsung Internet에서 열어 주세요.');
        return;
    }

    // Progress over the first downloads, weighted by bytes once their sizes are
    // known (a compressed answer has no usable length; it counts when done).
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
        const encoded = response.headers.get('Content-Encoding');
        const total = encoded ? 0 : Number(response.headers.get('Content-Length')) || 0;
        if (!name || !response.body || !response.body.getReader) {
            const buffer = await response.arrayBuffer();
            if (name) progress(name, buffer.byteLength, buffer.byteLength);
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

    // An asset pack (web/make-site.py): index length, index, then the files.
    // Identical files come once; their other names are links.
    function unpack(buffer) {
        const length = new DataView(buffer).getUint32(0, true);
        const index = JSON.parse(new TextDecoder().decode(new Uint8Array(buffer, 4, length)));
        const data = 4 + length;
        for (const [path, offset, size] of index.files) {
            FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
            FS.writeFile(path, new Uint8Array(buffer, data + offset, size));
        }
        for (const [path, target] of index.links) {
            FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
            FS.symlink(target, path);
        }
    }

    async function loadFace(face, name) {
        const bytes = await download(face.url, name);
        const loaded = new FontFace(face.family, bytes);
        // Added first, so that the page's face set reports the load (the canvas
        // then measures again).
        document.fonts.add(loaded);
        await loaded.load();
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

    // The first scene and level from the address; the whole game by default.
    function programArguments() {
        const args = [];
        const scene = params.get('scene');
        args.push('--scene', scene && /^[A-Za-z0-9_]+$/.test(scene) ? scene : 'InitialScene');
        const level = params.get('level');
        if (level && /^-?[0-9]{1,9}$/.test(level)) args.push('--level', level);
        // A stage level given whole (trying levels): its type, goal and map strings.
        const type = params.get('level-type'), goal = params.get('level-goal'), map = params.get('level-map');
        if (level && type && /^-?[0-9]{1,3}$/.test(type)) {
            args.push('--level-type', type);
            if (goal && /^[0-9,]{1,200}$/.test(goal)) args.push('--level-goal', goal);
            if (map && /^[0-9:,]{1,1000}$/.test(map)) args.push('--level-map', map);
        }
        return args;
    }

    // After the first frame: the rest of the assets and the other faces. Text
    // drawn meanwhile in a face still on its way uses the browser's fallback.
    async function loadBackground() {
        // The marker tells the game that every asset is here (WebResources).
        const more = download(site.files['assets-more.pack']).then(unpack)
            .then(() => FS.writeFile('/assets/.all-arrived', ''));
        const faces = site.fonts.filter((f) => !f.first).map((f) => loadFace(f));
        await Promise.all([more].concat(faces));
        window.qxBackgroundLoaded = true;
    }

    function firstFrameDrawn() {
        performance.mark('qx-first-frame');
        window.qxFirstFrameAt = performance.now();
        loadBackground().catch(function (e) { console.warn('background load: ' + e.message); });
    }

    async function start() {
        const first = site.fonts.filter((f) => f.first).map((f) => loadFace(f, f.file));
        const [wasm, pack] = await Promise.all([
            download(site.files['qx-client.wasm'], 'wasm'),
            download(site.files['assets-first.pack'], 'assets'),
        ].concat(first));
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
                unpack(pack);
                // The program looks its faces up as files under /fonts; the page
                // draws with the loaded faces, so the files need no bytes.
                FS.mkdir('/fonts');
                for (const f of site.fonts) FS.writeFile('/fonts/' + f.file, new Uint8Array(0));
            }],
            // main() has set the main loop: the next animation frame draws first.
            postRun: [function () { requestAnimationFrame(firstFrameDrawn); }],
            monitorRunDependencies: function () {},
            onRuntimeInitialized: function () {
                loading.classList.add('hidden');
                canvas.focus();
            },
            onAbort: function (what) { fail('게임을 실행하지 못했습니다.\n' + what); },
            print: function (text) { console.log(text); },
            printErr: function (text) { console.warn(text); },
        };
        const script = document.createElement('script');
        script.src = site.files['qx-client.js'];
        script.onerror = function () { fail('게임 파일을 받지 못했습니다. 연결을 확인한 후 새로 고쳐 주세요.'); };
        document.body.appendChild(script);
    }


    start().catch(function (e) {
        fail('게임을 불러오지 못했습니다. 연결을 확인한 후 새로 고쳐 주세요.\n' + e.message);
    });
})();
