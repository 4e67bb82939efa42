// The hooks the browser tests read and drive (see src/main/WebTestState.h).
// Only the test build of the site appends this to the loader.
(function () {
    'use strict';
    const canvas = document.getElementById('canvas');
    window.qxTest = {
        state: function () {
            if (!window.Module || !Module.calledRun) return null;
            return JSON.parse(Module.UTF8ToString(Module._qx_test_state()));
        },
        fetch: function (method, url, body) {
            Module.ccall('qx_test_fetch', null, ['string', 'string', 'string'], [method, url, body || '']);
        },
        loadScene: function (name) {
            Module.ccall('qx_test_load_scene', null, ['string'], [name]);
        },
        giveCoins: function (amount) {
            Module.ccall('qx_test_give_coins', null, ['number'], [amount]);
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
})();
