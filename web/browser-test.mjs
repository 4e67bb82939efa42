// Browser tests of the web client: a real qx-server on loopback serves the
// build, headless Chromium (Debian's, through playwright-core) plays it with
// mouse and with touch, and screenshots at phone sizes are kept for review.
//
// Settings (environment): QX_SERVER the qx-server program, QX_SITE the built
// site folder, QX_CONTENT the content pack, QX_SHOTS where screenshots go,
// CHROMIUM the browser (default: chromium on the PATH).
import {test, before, after} from 'node:test';
import assert from 'node:assert/strict';
import {spawn, execFileSync} from 'node:child_process';
import {cpSync, mkdtempSync, mkdirSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import http from 'node:http';
import {tmpdir} from 'node:os';
import path from 'node:path';
import {chromium} from 'playwright-core';

const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), '..');
const serverProgram = process.env.QX_SERVER || path.join(root, 'build/debug/server/qx-server');
const site = process.env.QX_SITE || path.join(root, 'build/web-test/site');
const content = process.env.QX_CONTENT || path.join(root, 'content');
const shots = process.env.QX_SHOTS || path.join(root, 'build/web/screenshots');
const browserPath = process.env.CHROMIUM || execFileSync('which', ['chromium']).toString().trim();

const PHONES = {
    // 1080 x 1920 device pixels, driven with a mouse.
    fhd: {viewport: {width: 360, height: 640}, deviceScaleFactor: 3},
    // 1170 x 2532 device pixels, a touch screen.
    tall: {viewport: {width: 390, height: 844}, deviceScaleFactor: 3, hasTouch: true, isMobile: true},
};

let server, serverUrl, browser, workDir;

function startServer(pack = content, folder = null) {
    if (!folder) folder = workDir = mkdtempSync(path.join(tmpdir(), 'qx-web-test-'));
    const args = ['--port', '0', '--db', path.join(folder, 'qx.db'), '--content', pack, '--static', site];
    const child = spawn(serverProgram, args, {stdio: ['ignore', 'pipe', 'inherit']});
    return new Promise((resolve, reject) => {
        let out = '';
        child.stdout.on('data', (chunk) => {
            out += chunk;
            const m = /listening on (http:\/\/[^\s]+)/.exec(out);
            if (m) resolve({child, url: m[1]});
        });
        child.on('exit', (code) => reject(new Error('qx-server ended with ' + code + ': ' + out)));
    });
}

before(async () => {
    ({child: server, url: serverUrl} = await startServer());
    const args = ['--disable-gpu', '--disable-background-networking', '--disable-component-update',
                  '--disable-sync', '--no-first-run', '--disable-quic'];
    if (process.getuid?.() === 0) args.push('--no-sandbox');
    browser = await chromium.launch({executablePath: browserPath, headless: true, args});
    mkdirSync(shots, {recursive: true});
});

after(async () => {
    await browser?.close();
    server?.kill('SIGTERM');
    if (workDir) rmSync(workDir, {recursive: true, force: true});
});

// Opens the game and waits until it draws frames of its scene.
async function openGame(context, query = '') {
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(String(e)));
    await page.goto(serverUrl + query);
    await waitRunning(page);
    return {page, errors};
}

async function waitRunning(page) {
    await page.waitForFunction(() => {
        if (window.qxLoadError) throw new Error(window.qxLoadError);
        const s = window.qxTest && window.qxTest.state();  // a frame may still be blank
        return s && s.frame > 3 && s.scene !== '';  // a scene named by the address waits for its assets
    }, null, {timeout: 60000});
}

// Waits until the game has drawn `n` more frames: drags and pictures follow
// the game's frames, not the clock.
async function waitFrames(page, n) {
    const start = (await state(page)).frame;
    await page.waitForFunction(([f, k]) => window.qxTest.state().frame >= f + k, [start, n]);
}

const find = (page, objectPath) => page.evaluate((p) => window.qxTest.find(p), objectPath);
const state = (page) => page.evaluate(() => window.qxTest.state());

async function waitText(page, objectPath, text) {
    await page.waitForFunction(([p, t]) => window.qxTest.find(p).text === t, [objectPath, text]);
}

async function waitAllSaved(page) {
    await page.waitForFunction(() => {
        const s = window.qxTest.state();
        return s.changes > 0 && s.allSaved;
    });
}

const SHOWCASE = '?scene=EngineShowcase';
const RANKING = '?scene=03_PuzzleScene';
const COUNTER = 'Canvas/Widgets/Btn_count';
const COUNT_TEXT = 'Canvas/Widgets/Btn_count/Text_count';
const SLIDER = 'Canvas/Widgets/Slider_volume';
const NICKNAME = 'Canvas/Widgets/Input_nickname';
const HANDLE = 'Canvas/Widgets/Slider_volume/Handle Slide Area/Handle';

// Drags go in small steps with a frame between them, as a hand would.
const STEPS = 10;
const along = (from, to, i) => ({x: from.x + ((to.x - from.x) * i) / STEPS, y: from.y + ((to.y - from.y) * i) / STEPS});

async function mouseDrag(page, from, to) {
    await page.mouse.move(from.x, from.y);
    await page.mouse.down();
    for (let i = 1; i <= STEPS; ++i) {
        const p = along(from, to, i);
        await page.mouse.move(p.x, p.y);
        await waitFrames(page, 1);
    }
    await waitFrames(page, 3);  // the board sees the piece over it before the release
    await page.mouse.up();
}

// Touch drags go to the browser as real touch events (a finger down, moves, up).
async function touchDrag(page, from, to) {
    const cdp = await page.context().newCDPSession(page);
    const touch = (p) => [{x: Math.round(p.x), y: Math.round(p.y), id: 7}];
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: touch(from)});
    for (let i = 1; i <= STEPS; ++i) {
        await cdp.send('Input.dispatchTouchEvent', {type: 'touchMove', touchPoints: touch(along(from, to, i))});
        await waitFrames(page, 1);
    }
    await waitFrames(page, 3);
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
}

const right = (p, dx) => ({x: p.x + dx, y: p.y});

// The start popup shows for two seconds while a guard keeps touches off the board.
async function waitBoardOpen(page) {
    await page.waitForFunction(() => window.qxTest.find('Canvas/TouchGuard_2').active === false,
                               null, {timeout: 30000});
}

// Drags the piece of slot 0 so that its shape's top-left grid corner sits on
// board cell (2, 2), which fits any piece on the empty board of a new ranking
// game, and waits for the drop to score.
async function dropFirstPiece(page, drag, scoreText = 'Canvas/Goals/Goal_99/Text_currScore') {
    await page.waitForFunction(() => {
        const s = window.qxTest.state();
        return s.slots && s.slots[0].length > 0;
    });
    await waitBoardOpen(page);
    const start = await state(page);
    assert.equal(start.score, 0);
    const first = start.slots[0][0];
    const plan = await page.evaluate(([r, c]) => window.qxTest.pieceDrag(0, r, c),
                                     [2 + Math.floor(first / 5), 2 + (first % 5)]);
    assert.ok(plan, 'slot 0 holds a piece');
    await drag(page, plan.press, plan.hold);
    await page.waitForFunction(() => window.qxTest.state().score > 0);
    await page.waitForFunction((p) => {
        const s = window.qxTest.state();
        return window.qxTest.find(p).text === String(s.score);
    }, scoreText);
    return state(page);
}

test('the ranking game: a piece dragged with the mouse onto the board scores', async () => {
    const context = await browser.newContext({...PHONES.fhd, locale: 'ko-KR'});
    const {page, errors} = await openGame(context, RANKING);
    assert.equal((await state(page)).scene, '03_PuzzleScene');
    const after = await dropFirstPiece(page, mouseDrag);
    assert.equal(after.slots[0].length, 0, 'the dropped piece left its slot');
    await waitFrames(page, 30);  // the drop's effects settle before the picture
    await page.screenshot({path: path.join(shots, 'puzzle-1080x1920.png')});
    assert.deepEqual(errors, []);
    await context.close();
});

test('the ranking game on a touch screen: a touch drag drops a piece', async () => {
    const context = await browser.newContext({...PHONES.tall, locale: 'ko-KR'});
    const {page, errors} = await openGame(context, RANKING);
    const s = await state(page);
    assert.deepEqual([s.scene, s.width, s.height], ['03_PuzzleScene', 1170, 2532]);
    await dropFirstPiece(page, touchDrag);
    await waitFrames(page, 30);  // the drop's effects settle before the picture
    await page.screenshot({path: path.join(shots, 'puzzle-1170x2532.png')});
    assert.deepEqual(errors, []);
    await context.close();
});

// A stage level with a score goal of one point, given whole in the address:
// the first drop clears it, the clear popup opens with the goal reached, and
// its buttons come alive after the advert between games.
test('a stage level: the first drop clears it and the clear popup offers the next level', async () => {
    const context = await browser.newContext({...PHONES.fhd, locale: 'ko-KR'});
    const {page, errors} = await openGame(context, '?scene=03_PuzzleScene&level=4321&level-type=0&level-goal=1');
    assert.ok((await find(page, 'Canvas/Popup_puzzleStart')).active, 'the start popup opens the level');
    assert.equal((await find(page, 'Canvas/Popup_puzzleStart/Box/Text_guide')).text, '목표 점수를 달성하세요!');
    await dropFirstPiece(page, mouseDrag, 'Canvas/Goals/Goal_0/Current/Text');
    const popup = 'Canvas/Popup_puzzleClear';
    await page.waitForFunction((p) => window.qxTest.find(p).active, popup);
    assert.equal((await find(page, popup + '/Box/Goals/Goal_0/Target/Text')).text, '1');
    await page.waitForFunction(
        (p) => window.qxTest.find(p).active, popup + '/Box/Layout/Btn_nextLevel');
    await waitFrames(page, 40);  // the card pops in before the picture
    await page.screenshot({path: path.join(shots, 'puzzle-clear-1080x1920.png')});
    assert.ok((await find(page, 'Canvas/TouchGuard_2')).active, 'the board takes no more touches');
    assert.deepEqual(errors, []);
    await context.close();
});

// The whole game from its first scene against the real server: a new device
// goes through the start-up chain into the tutorial game; the same browser,
// reloaded, lands in the lobby.
test('start-up: a new player reaches the tutorial game, a returning one the lobby', async () => {
    const context = await browser.newContext({...PHONES.fhd, locale: 'ko-KR'});
    const {page, errors} = await openGame(context);
    const sceneIs = (name) => page.waitForFunction((n) => window.qxTest.state().scene === n, name,
                                                   {timeout: 60000});
    await sceneIs('03_PuzzleScene');
    assert.equal((await state(page)).state.user.currPuzzleLevel, -1, 'the tutorial game');
    await waitAllSaved(page);
    await page.reload();
    await waitRunning(page);
    await sceneIs('01_LobbyScene');
    await waitFrames(page, 20);
    await page.screenshot({path: path.join(shots, 'lobby-1080x1920.png')});
    assert.deepEqual((await state(page)).state.popups, []);
    assert.deepEqual(errors, []);
    await context.close();
});

test('the lobby: a tap opens the daily reward, a tap on receive claims it from the server', async () => {
    const context = await browser.newContext({...PHONES.tall, locale: 'ko-KR'});
    const {page, errors} = await openGame(context);
    const sceneIs = (name) => page.waitForFunction((n) => window.qxTest.state().scene === n, name,
                                                   {timeout: 60000});
    const popupOpen = (name) => page.waitForFunction((n) => window.qxTest.state().state.popups.includes(n),
                                                     name, {timeout: 30000});
    const tap = async (objectPath) => {
        const o = await find(page, objectPath);
        assert.ok(o.found && o.active, objectPath + ' is shown');
        await page.touchscreen.tap(o.center.x, o.center.y);
    };
    await sceneIs('03_PuzzleScene');  // a new player plays the tutorial first
    await waitAllSaved(page);
    await page.reload();
    await waitRunning(page);
    await sceneIs('01_LobbyScene');
    await waitFrames(page, 10);
    const lobby = 'Canvas/Lobby_QX/';
    assert.ok((await find(page, lobby + 'BtnLayout/Btn_dailyReward/NewContent')).active, 'a reward waits');
    const coinsBefore = (await state(page)).state.user.coins;

    await tap(lobby + 'BtnLayout/Btn_dailyReward');
    await popupOpen('Popup_dailyReward');
    await waitFrames(page, 8);  // past the popup's pop-in
    await page.screenshot({path: path.join(shots, 'daily-reward-1170x2532.png')});
    await tap(lobby + 'Popup_dailyReward/Box/Btn_receive');
    await popupOpen('Popup_receive');
    // Day 1 of the content pack: 100 coins, granted by the server and shown.
    await page.waitForFunction((c) => window.qxTest.state().state.user.coins === c + 100, coinsBefore);
    assert.equal((await find(page, lobby + 'Popup_receive/Background/Btn_ok/Text')).text, '닫기');
    assert.ok((await find(page, lobby + 'Popup_dailyReward/Box/Grid/Day_1/img_check')).active, 'day 1 marked');
    assert.equal((await find(page, lobby + 'BtnLayout/Btn_dailyReward/NewContent')).active, false);
    await tap(lobby + 'Popup_receive/Background/Btn_ok');
    await page.waitForFunction(() => !window.qxTest.state().state.popups.includes('Popup_receive'));
    assert.deepEqual(errors, []);
    await context.close();
});

test('the showcase: loads from qx-server, plays with the mouse and keeps its save over a reload', async () => {
    const context = await browser.newContext({...PHONES.fhd, locale: 'ko-KR'});
    const {page, errors} = await openGame(context, SHOWCASE);
    const first = await state(page);
    assert.equal(first.scene, 'EngineShowcase');
    assert.equal(first.language, 'ko');
    assert.deepEqual([first.width, first.height], [1080, 1920], 'the canvas has the device pixels');
    assert.ok(await page.evaluate(() => document.fonts.check('40px "NanumSquareRoundR"', '블록')),
              'the Korean face is loaded');

    const button = await find(page, COUNTER);
    await page.mouse.click(button.center.x, button.center.y);
    await waitText(page, COUNT_TEXT, '탭 1회');
    await waitAllSaved(page);

    const before = (await find(page, SLIDER)).value;
    const handle = await find(page, HANDLE);
    await mouseDrag(page, handle.center, right(handle.center, 120));
    await page.waitForFunction(([p, v]) => window.qxTest.find(p).value > v + 0.1, [SLIDER, before]);

    // Text goes through the page's hidden field, Korean included; Backspace edits.
    const field = await find(page, NICKNAME);
    await page.mouse.click(field.center.x, field.center.y);
    await page.waitForFunction(() => document.activeElement.tagName === 'TEXTAREA');
    await page.keyboard.type('QX 큐엑스!');
    await page.keyboard.press('Backspace');
    await waitText(page, NICKNAME, 'QX 큐엑스');

    await waitFrames(page, 20);  // tweens settle before the picture
    await page.screenshot({path: path.join(shots, 'showcase-1080x1920.png')});
    const id = first.deviceId;

    await page.reload();
    await waitRunning(page);
    assert.equal((await find(page, COUNT_TEXT)).text, '탭 1회', 'the saved count came back from IndexedDB');
    assert.equal((await state(page)).deviceId, id, 'the device id is kept');
    assert.deepEqual(errors, []);
    await context.close();
});

test('the showcase: plays with touch on a tall phone', async () => {
    const context = await browser.newContext({...PHONES.tall, locale: 'ko-KR'});
    const {page, errors} = await openGame(context, SHOWCASE);
    const s = await state(page);
    assert.deepEqual([s.width, s.height], [1170, 2532]);

    const button = await find(page, COUNTER);
    await page.touchscreen.tap(button.center.x, button.center.y);
    await waitText(page, COUNT_TEXT, '탭 1회');
    await waitFrames(page, 3);  // a finger lifts between taps
    await page.touchscreen.tap(button.center.x, button.center.y);
    await waitText(page, COUNT_TEXT, '탭 2회');

    const before = (await find(page, SLIDER)).value;
    const handle = await find(page, HANDLE);
    await touchDrag(page, handle.center, right(handle.center, 130));
    await page.waitForFunction(([p, v]) => window.qxTest.find(p).value > v + 0.1, [SLIDER, before]);

    await waitFrames(page, 20);
    await page.screenshot({path: path.join(shots, 'showcase-1170x2532.png')});
    assert.deepEqual(errors, []);
    await context.close();
});

test('platform services answer as the browser gives them', async () => {
    const context = await browser.newContext({...PHONES.fhd, locale: 'en-US'});
    const {page} = await openGame(context, SHOWCASE);
    const s = await state(page);
    assert.equal(s.language, 'en');
    assert.match(s.deviceId, /^[0-9a-f]{32}$/);
    assert.ok(s.freeDiskMiB > 0, 'the storage estimate gives room');
    assert.equal(s.apiBase, serverUrl, "the game's requests go to the server that served the page");

    // Requests go to the server that served the page; an error status and a
    // refused connection are failures of their own kinds.
    await page.evaluate(() => {
        window.qxTest.fetch('GET', 'v1/qx/current-time');
        window.qxTest.fetch('GET', 'v1/qx/no-such-operation');
        window.qxTest.fetch('GET', 'http://127.0.0.1:9/nothing');
    });
    await page.waitForFunction(() => window.qxTest.state().fetches.length === 3);
    const answers = Object.fromEntries((await state(page)).fetches.map((f) => [f.url, f]));
    const time = answers['v1/qx/current-time'];
    assert.equal(time.status, 200);
    assert.ok(JSON.parse(time.body).resultData !== undefined, time.body);
    const missing = answers['v1/qx/no-such-operation'];
    assert.equal(missing.status, 404);
    assert.equal(missing.result, 3, 'an error status is a protocol error');
    const refused = answers['http://127.0.0.1:9/nothing'];
    assert.equal(time.result, 1, 'success');
    assert.equal(refused.status, 0);
    assert.equal(refused.result, 2, 'a connection error');
    assert.notEqual(refused.error, '');

    await page.evaluate(() => window.qxTest.setPref('music', 0));
    await page.reload();
    await waitRunning(page);
    assert.equal((await state(page)).music, 0, 'preferences survive a reload');
    await context.close();
});

test('the page: hiding pauses, showing resumes, the back gesture is the back key', async () => {
    const context = await browser.newContext({...PHONES.tall, locale: 'ko-KR'});
    const {page} = await openGame(context, RANKING);
    const address = page.url();
    const setHidden = (hidden) => page.evaluate((h) => {
        Object.defineProperty(document, 'hidden', {configurable: true, get: () => h});
        document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    await setHidden(true);
    await setHidden(false);
    await page.waitForFunction(() => window.qxTest.state().resumes === 1);
    assert.equal((await state(page)).pauses, 1);

    await page.goBack();
    await page.waitForFunction(() => window.qxTest.state().backPresses === 1);
    await page.goBack();
    await page.waitForFunction(() => window.qxTest.state().backPresses === 2);
    assert.equal(page.url(), address, 'the back gesture stays in the game');
    assert.equal((await state(page)).scene, '03_PuzzleScene');
    await context.close();
});

test('a scene the game cannot open gets a clear message, not a black page', async () => {
    const context = await browser.newContext(PHONES.fhd);
    const page = await context.newPage();
    await page.goto(serverUrl + '?scene=NoSuchScene');
    await page.waitForFunction(() => typeof window.qxLoadError === 'string', null, {timeout: 60000});
    assert.match(await page.evaluate(() => window.qxLoadError), /화면을 열 수 없습니다: NoSuchScene/);
    assert.ok(await page.isVisible('#loading-message'));
    await context.close();
});

test('a browser without WebAssembly gets a clear message', async () => {
    const context = await browser.newContext(PHONES.fhd);
    await context.addInitScript(() => { delete window.WebAssembly; });
    const page = await context.newPage();
    await page.goto(serverUrl);
    await page.waitForFunction(() => !!window.qxLoadError);
    const text = await page.textContent('#loading-message');
    assert.match(text, /WebAssembly/);
    assert.ok(await page.isVisible('#loading-message'));
    await context.close();
});

// The canvas backend's browser half on its own: a white 4 x 4 texture
// stretched over a tall quad with a red-to-blue gradient must shade smoothly
// down the quad (not one flat band of the top colour), and an additive quad
// adds its colour to what is under it.
test('the canvas backend shades textured quads with their gradient and adds glows', async () => {
    const context = await browser.newContext({viewport: {width: 64, height: 64}});
    const page = await context.newPage();
    await page.setContent('<canvas id="c" width="64" height="64"></canvas>');
    const library = readFileSync(path.join(root, 'engine/render/web/CanvasLibrary.js'), 'utf8');
    const probe = await page.evaluate((source) => {
        let lib;
        new Function('mergeInto', 'LibraryManager', source)((_, o) => { lib = o; }, {library: {}});
        window.QxCanvas = lib.$QxCanvas;
        new Function(lib.$QxCanvas__postset)();
        window.HEAPU8 = new Uint8Array(4 * 4 * 4).fill(255);
        window.UTF8ToString = () => '#c';
        lib.qx_canvas_attach(0);
        lib.qx_canvas_upload_texture(1, 4, 4, 0);
        lib.qx_canvas_begin(0, 0, 0);
        lib.qx_canvas_quad(1, 0, 0, 32, 0, 32, 64, 0, 64, 0, 0, 1, 0, 1, 1, 0, 1,
                           1, 0, 0, 1, 0, 0, 1, 1, 0);
        lib.qx_canvas_quad(0, 32, 0, 64, 0, 64, 64, 32, 64, 0, 0, 0, 0, 0, 0, 0, 0,
                           0.5, 0, 0, 1, 0.5, 0, 0, 1, 0);
        lib.qx_canvas_quad(1, 32, 0, 64, 0, 64, 64, 32, 64, 0, 0, 1, 0, 1, 1, 0, 1,
                           0, 0.5, 0, 1, 0, 0.5, 0, 1, 1);
        lib.qx_canvas_end();
        const ctx = document.getElementById('c').getContext('2d');
        const at = (x, y) => Array.from(ctx.getImageData(x, y, 1, 1).data.slice(0, 3));
        return {top: at(16, 1), middle: at(16, 32), bottom: at(16, 62), glow: at(48, 32)};
    }, library);
    const near = (got, want, what) => assert.ok(got.every((v, i) => Math.abs(v - want[i]) <= 24),
                                                what + ': ' + got + ' is not near ' + want);
    near(probe.top, [253, 0, 2], 'the top row');
    near(probe.middle, [128, 0, 128], 'the middle row');
    near(probe.bottom, [2, 0, 253], 'the bottom row');
    near(probe.glow, [128, 128, 0], 'the additive quad over red');
    await context.close();
});

// A phone on a mobile link (9 Mbit/s, 60 ms each way): what is transferred before
// the first frame, on a first visit and on a repeat visit, and how long it takes.
// Times are reported, not checked; the bytes are held to the budget.
const FIRST_LOAD_BUDGET = 1.5e6;
const REPEAT_VISIT_BUDGET = 20e3;

const PHONE_LINK = {offline: false, latency: 60, downloadThroughput: 9e6 / 8, uploadThroughput: 9e6 / 8};

async function visit(context) {
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', PHONE_LINK);
    const urls = new Map(), bytes = new Map(), encodings = new Map();
    const sent = (e) => urls.set(e.requestId, e.request.url);
    const answered = (e) => {
        const name = Object.keys(e.response.headers).find((h) => h.toLowerCase() === 'content-encoding');
        encodings.set(e.requestId, name ? e.response.headers[name] : '');
    };
    const finished = (e) => bytes.set(e.requestId, e.encodedDataLength);
    cdp.on('Network.requestWillBeSent', sent);
    cdp.on('Network.responseReceived', answered);
    cdp.on('Network.loadingFinished', finished);
    await page.goto(serverUrl);
    await page.waitForFunction(() => window.qxBackgroundLoaded === true, null, {timeout: 60000});
    const {firstFrameMs, background} = await page.evaluate(() => ({
        firstFrameMs: window.qxFirstFrameAt,
        background: [window.qxSite.files['assets-more.pack']].concat(
            window.qxSite.fonts.filter((f) => !f.first).map((f) => f.url)),
    }));
    await cdp.detach();
    let total = 0;
    const wire = {};
    for (const [id, url] of urls) {
        const name = new URL(url).pathname.slice(1) || 'index.html';
        if (background.includes(name) || !bytes.has(id)) continue;
        total += bytes.get(id);
        wire[name] = encodings.get(id);
    }
    await page.close();
    return {total, firstFrameMs, wire};
}

test('first load on a phone link: bytes before the first frame, first and repeat visit', async (t) => {
    const context = await browser.newContext({...PHONES.tall, locale: 'ko-KR'});
    const cold = await visit(context);
    const warm = await visit(context);  // the same browser profile: its cache is warm
    t.diagnostic(`first visit: ${cold.total} bytes before the first frame, drawn after ${Math.round(cold.firstFrameMs)} ms`);
    t.diagnostic(`repeat visit: ${warm.total} bytes before the first frame, drawn after ${Math.round(warm.firstFrameMs)} ms`);
    const wasm = Object.keys(cold.wire).find((n) => n.endsWith('.wasm'));
    assert.equal(cold.wire[wasm], 'br', 'the program comes brotli-compressed');
    assert.ok(cold.total < FIRST_LOAD_BUDGET, `${cold.total} bytes before the first frame`);
    assert.ok(warm.total < REPEAT_VISIT_BUDGET, `${warm.total} bytes on a repeat visit`);
    await context.close();
});

test('the home: entered from the lobby, its start button begins the place\'s next puzzle', async () => {
    const context = await browser.newContext({...PHONES.fhd, locale: 'ko-KR'});
    const {page, errors} = await openGame(context);
    const sceneIs = (name) => page.waitForFunction((n) => window.qxTest.state().scene === n, name,
                                                   {timeout: 60000});
    const shown = (p) => page.waitForFunction((q) => window.qxTest.find(q)?.active, p, {timeout: 60000});
    const tap = async (p) => {
        await shown(p);
        const o = await find(page, p);
        await page.mouse.click(o.center.x, o.center.y);
    };
    await sceneIs('03_PuzzleScene');  // a new player's tutorial game first
    await waitAllSaved(page);
    await page.reload();
    await waitRunning(page);
    await sceneIs('01_LobbyScene');
    await waitFrames(page, 10);
    await tap('Canvas/Lobby_QX/Btn_normalMode');
    await sceneIs('HomeScene');
    await shown('Canvas/HomeUI_QX/Pallette/Viewport/Picture/NextBlockIndicator');
    await waitFrames(page, 30);
    assert.equal((await find(page, 'Canvas/HomeUI_QX/Board/Title/Text_level')).text, 'Level 1');
    await page.screenshot({path: path.join(shots, 'home-1080x1920.png')});
    await tap('Canvas/HomeUI_QX/Btn_gameStart');
    await sceneIs('03_PuzzleScene');
    const s = await state(page);
    assert.equal(s.state.user.currPuzzleLevel, 101, 'the first puzzle of the first place');
    assert.deepEqual(errors, []);
    await context.close();
});

// A stage game interrupted by a reload (the page closed mid-game) is offered
// again at the next start, and goes on from where it stood.
test('a game in progress: after a reload the start offers to go on, and it goes on', async () => {
    const context = await browser.newContext({...PHONES.fhd, locale: 'ko-KR'});
    const {page, errors} = await openGame(context);
    const sceneIs = (name) => page.waitForFunction((n) => window.qxTest.state().scene === n, name,
                                                   {timeout: 60000});
    const shown = (p) => page.waitForFunction((q) => window.qxTest.find(q)?.active, p, {timeout: 60000});
    const tap = async (p) => {
        await shown(p);
        const o = await find(page, p);
        await page.mouse.click(o.center.x, o.center.y);
    };
    await sceneIs('03_PuzzleScene');  // a new player's tutorial game first
    await waitAllSaved(page);
    await page.reload();
    await waitRunning(page);
    await sceneIs('01_LobbyScene');
    await waitFrames(page, 10);
    await tap('Canvas/Lobby_QX/Btn_normalMode');
    await sceneIs('HomeScene');
    await tap('Canvas/HomeUI_QX/Btn_gameStart');
    await sceneIs('03_PuzzleScene');
    const saves = (await state(page)).changes;
    const played = await dropFirstPiece(page, mouseDrag, 'Canvas/Goals/Goal_0/Current/Text');
    await page.waitForFunction((n) => {
        const s = window.qxTest.state();
        return s.changes > n && s.allSaved;
    }, saves);

    await page.reload();
    await waitRunning(page);
    await shown('Canvas/Popup_resumeGame/Box/Btn_resume');
    assert.equal((await find(page, 'Canvas/Popup_resumeGame/Box/Summary/Text_score')).text,
                 played.score + '점');
    await waitFrames(page, 20);
    await page.screenshot({path: path.join(shots, 'resume-offer-1080x1920.png')});
    await tap('Canvas/Popup_resumeGame/Box/Btn_resume');
    await sceneIs('03_PuzzleScene');
    await page.waitForFunction(() => window.qxTest.state().slots?.length > 0);
    const resumed = await state(page);
    assert.equal(resumed.score, played.score);
    assert.deepEqual(resumed.slots, played.slots, 'the same pieces are held');
    await waitBoardOpen(page);
    await page.screenshot({path: path.join(shots, 'resumed-1080x1920.png')});
    assert.deepEqual(errors, []);
    await context.close();
});

// The partner shop's page embeds the game (web/host-example.html, served on a
// port of its own: its own origin). A share started in the game reaches the
// page; the page's "200" pays once; the same page under another name (another
// origin) and a message with too few fields change nothing.
test('the shop page bridge: requests reach the page, a success pays once, strangers are ignored', async () => {
    const hostPage = readFileSync(path.join(root, 'web/host-example.html'));
    const host = http.createServer((req, res) => {
        res.writeHead(200, {'Content-Type': 'text/html; charset=utf-8'});
        res.end(hostPage);
    });
    await new Promise((resolve) => host.listen(0, '127.0.0.1', resolve));
    const shop = `http://127.0.0.1:${host.address().port}`;
    const stranger = `http://localhost:${host.address().port}`;
    // A game server whose content names that page as the partner shop.
    const folder = mkdtempSync(path.join(tmpdir(), 'qx-web-bridge-'));
    const pack = path.join(folder, 'content');
    cpSync(content, pack, {recursive: true});
    const info = JSON.parse(readFileSync(path.join(pack, 'pack.json'), 'utf8'));
    info.gameInfo.gameSiteAddr = shop + '/';
    writeFileSync(path.join(pack, 'pack.json'), JSON.stringify(info));
    const game = await startServer(pack, folder);
    try {
        const context = await browser.newContext({viewport: {width: 820, height: 700}, locale: 'ko-KR'});
        const embed = async (origin) => {
            const page = await context.newPage();
            const errors = [];
            page.on('pageerror', (e) => errors.push(String(e)));
            await page.goto(`${origin}/host-example.html?game=${encodeURIComponent(game.url)}`);
            const frame = await (await page.waitForSelector('#game')).contentFrame();
            await waitRunning(frame);
            return {page, frame, errors};
        };
        const sceneIs = (frame, name) => frame.waitForFunction(
            (n) => window.qxTest.state().scene === n, name, {timeout: 60000});
        const tap = async (frame, objectPath) => {
            const o = await frame.waitForFunction((p) => {
                const f = window.qxTest.find(p);
                return f && f.active && f.center ? f : null;
            }, objectPath, {timeout: 30000}).then((h) => h.jsonValue());
            const canvas = await frame.evaluate(() => {
                const r = document.getElementById('canvas').getBoundingClientRect();
                return {x: r.left, y: r.top};
            });
            await frame.locator('#canvas').click({position: {x: o.center.x - canvas.x, y: o.center.y - canvas.y}});
        };
        const popupOpen = (frame, name) => frame.waitForFunction(
            (n) => window.qxTest.state().state.popups.includes(n), name, {timeout: 30000});

        // A new player: the tutorial game first; back in the lobby after a reload.
        const {page, frame: first, errors} = await embed(shop);
        await sceneIs(first, '03_PuzzleScene');
        await waitAllSaved(first);
        await page.reload();
        const frame = await (await page.waitForSelector('#game')).contentFrame();
        await waitRunning(frame);
        await sceneIs(frame, '01_LobbyScene');

        await tap(frame, 'Canvas/Lobby_QX/BtnLayout/Btn_mission');
        await popupOpen(frame, 'Popup_mission_store');
        await tap(frame, 'SuperCanvas/Popup_mission_store/Box/Missions/Viewport/Content/MissionContent/Btn_mission');
        await page.waitForFunction(() => window.hostRequests.length === 1);
        assert.equal(await page.evaluate(() => window.hostRequests[0].qxCall), 'kakaoTalkShare');

        const coins = async (f) => (await state(f)).state.user.coins;
        const before = await coins(frame);
        const success = 'kakaoTalkShare,공유 완료,친구에게 공유했어요!,200';
        await page.evaluate((m) => window.hostAnswer('OnReceive_missionResult', m), success);
        await popupOpen(frame, 'Popup_missionComplete');
        await frame.waitForFunction((c) => window.qxTest.state().state.user.coins > c, before);
        const paid = await coins(frame);
        await tap(frame, 'SuperCanvas/Popup_missionComplete/Background/Btn_ok');

        // The same success again pays nothing; a short message does nothing at all.
        await page.evaluate((m) => window.hostAnswer('OnReceive_missionResult', m), success);
        await popupOpen(frame, 'Popup_missionFail');
        await page.evaluate(() => window.hostAnswer('OnReceive_missionResult', 'kakaoTalkShare,200'));
        await waitFrames(frame, 30);
        assert.equal(await coins(frame), paid);

        // The same game embedded by a page of another origin (whose storage the
        // browser may keep apart: a new player there): its "200" is not heard.
        const other = await embed(stranger);
        await other.frame.waitForFunction(() => ['01_LobbyScene', '03_PuzzleScene'].includes(
            window.qxTest.state().scene), null, {timeout: 60000});
        await waitFrames(other.frame, 30);
        const theirs = await state(other.frame);
        await other.page.evaluate((m) => window.hostAnswer('OnReceive_missionResult', m),
                                  'purchaseMission,구매 완료,고마워요!,200');
        await waitFrames(other.frame, 60);
        const after = await state(other.frame);
        assert.deepEqual(after.state.popups, theirs.state.popups);
        assert.equal(after.state.user.coins, theirs.state.user.coins);

        await page.screenshot({path: path.join(shots, 'bridge-host-page.png')});
        assert.deepEqual(errors, []);
        assert.deepEqual(other.errors, []);
        await context.close();
    } finally {
        game.child.kill('SIGTERM');
        host.close();
        rmSync(folder, {recursive: true, force: true});
    }
});

// A new player's device, past the start-up chain (in the tutorial game).
async function newPlayer(phone = PHONES.fhd) {
    const context = await browser.newContext({...phone, locale: 'ko-KR'});
    const {page, errors} = await openGame(context);
    await page.waitForFunction(() => window.qxTest.state().scene === '03_PuzzleScene', null, {timeout: 60000});
    await waitAllSaved(page);
    return {context, page, errors};
}

async function openScene(page, name, ready) {
    await page.evaluate((n) => window.qxTest.loadScene(n), name);
    await page.waitForFunction(([n, r]) => {
        const s = window.qxTest.state();
        const o = window.qxTest.find(r);
        return s.scene === n && o.found && o.active;
    }, [name, ready], {timeout: 60000});
    await waitFrames(page, 20);
}

async function click(page, objectPath) {
    await page.waitForFunction((p) => window.qxTest.find(p).active, objectPath);
    const {center} = await find(page, objectPath);
    await page.mouse.click(center.x, center.y);
    await waitFrames(page, 3);
}

test('the store: a skin bought with coins costs them once and is equipped', async () => {
    const {context, page, errors} = await newPlayer();
    await page.evaluate(() => window.qxTest.giveCoins(2500));
    await openScene(page, '05_StoreScene', 'Canvas/Top/Btn_back');
    const cell = 'Canvas/Pivot_storeTab/StoreTab_4/Contents/ItemList/Viewport/Content/ItemContent_8008';
    await waitText(page, cell + '/Btn_item/Text_cost', '2.00K');
    await page.screenshot({path: path.join(shots, 'store-skins-1080x1920.png')});
    await click(page, cell + '/Btn_item');
    await page.waitForFunction(() => window.qxTest.find('Canvas/Popup_buy_item').active);
    await waitFrames(page, 30);
    await page.screenshot({path: path.join(shots, 'store-buy-1080x1920.png')});
    await click(page, 'Canvas/Popup_buy_item/Box/Btn_yes');
    await page.waitForFunction(() => !window.qxTest.find('Canvas/Popup_buy_item').active);
    assert.equal((await state(page)).state.user.coins, 500);
    await waitText(page, cell + '/Btn_item/Text_state', '장착하기');
    await click(page, cell + '/Btn_item');
    await page.waitForFunction(() => window.qxTest.state().blockSkin === 8008);
    await waitText(page, cell + '/Btn_item/Text_state', '장착중');
    assert.equal((await state(page)).state.user.coins, 500, 'equipping costs nothing');
    assert.deepEqual(errors, []);
    await context.close();
});

test('the profile: a Korean nickname typed through the page\'s composition events', async () => {
    const {context, page, errors} = await newPlayer();
    await openScene(page, '06_RankScene', 'Canvas/Btn_gameStart');
    await click(page, 'Canvas/Rank/MyProfile/RankCard');
    const field = 'Canvas/Popup_profile/Box/Input_nickname';
    await page.waitForFunction((f) => window.qxTest.find(f).active, field);
    await click(page, field);
    // Select what is there, then compose 하늘 syllable by syllable as an
    // input method does; the syllable in progress shows in the field.
    await page.keyboard.down('Control');
    await page.keyboard.press('a');
    await page.keyboard.up('Control');
    await waitFrames(page, 2);
    const compose = (type, data) => page.evaluate(([t, d]) => {
        const area = document.querySelector('textarea');
        area.dispatchEvent(new CompositionEvent(t, {data: d, bubbles: true}));
    }, [type, data]);
    await compose('compositionstart', '');
    for (const step of ['ㅎ', '하']) await compose('compositionupdate', step);
    await waitFrames(page, 2);
    assert.match((await find(page, field + '/Text')).text, /하/, 'the composition shows');
    await compose('compositionend', '하');
    await compose('compositionstart', '');
    for (const step of ['ㄴ', '느', '늘']) await compose('compositionupdate', step);
    await compose('compositionend', '늘');
    await waitFrames(page, 2);
    assert.equal((await find(page, field)).text, '하늘');
    await page.screenshot({path: path.join(shots, 'profile-1080x1920.png')});
    await click(page, 'Canvas/Popup_profile/Box/ProfileTable/Btn_equip');
    // The card shows the name once the server stored it.
    await waitText(page, 'Canvas/Rank/MyProfile/RankCard/UserProfile/Text_nickname', '하늘');
    assert.deepEqual(errors, []);
    await context.close();
});
