// The browser side of the page input: pointer and touch events on the canvas,
// the keys the game reads, the phone's back gesture and the page's visibility,
// each handed to the C++ side (PageInput.cpp) through its exported functions.

mergeInto(LibraryManager.library, {
    qx_page_input_listen: function (selector) {
        const canvas = document.querySelector(UTF8ToString(selector));
        if (!canvas) return 0;
        const call = (name, ...args) => Module['_' + name](...args);
        // Canvas pixels from a pointer's page position (the canvas may be
        // scaled by CSS and by the device pixel ratio).
        const toCanvas = (e) => {
            const r = canvas.getBoundingClientRect();
            return [(e.clientX - r.left) * canvas.width / r.width,
                    (e.clientY - r.top) * canvas.height / r.height];
        };
        // Mouse is pointer 0, as on the desktop; touches get their own ids.
        const idOf = (e) => e.pointerType === 'mouse' ? 0 : 1000 + (e.pointerId % 1000);
        const DOWN = 0, MOVE = 1, UP = 2;
        canvas.addEventListener('pointerdown', (e) => {
            if (e.pointerType === 'mouse' && e.button !== 0) return;
            canvas.setPointerCapture(e.pointerId);
            const p = toCanvas(e);
            call('qx_page_input_pointer', DOWN, idOf(e), p[0], p[1]);
            e.preventDefault();
        });
        canvas.addEventListener('pointermove', (e) => {
            const p = toCanvas(e);
            call('qx_page_input_pointer', MOVE, idOf(e), p[0], p[1]);
        });
        const up = (e) => {
            if (e.pointerType === 'mouse' && e.button !== 0) return;
            const p = toCanvas(e);
            call('qx_page_input_pointer', UP, idOf(e), p[0], p[1]);
        };
        canvas.addEventListener('pointerup', up);
        canvas.addEventListener('pointercancel', up);
        canvas.addEventListener('contextmenu', (e) => e.preventDefault());
        canvas.addEventListener('wheel', (e) => {
            const p = toCanvas(e);
            call('qx_page_input_scroll', p[0], p[1], -e.deltaX / 100, -e.deltaY / 100);
            e.preventDefault();
        }, {passive: false});

        const keys = {Escape: 0, Enter: 1, Backspace: 2};
        const key = (e, down) => {
            if (!(e.key in keys)) return;
            if (down && e.repeat && e.key !== 'Backspace') return;
            if (down && e.repeat) call('qx_page_input_key', keys[e.key], 0);
            call('qx_page_input_key', keys[e.key], down ? 1 : 0);
            e.preventDefault();
        };
        window.addEventListener('keydown', (e) => key(e, true));
        window.addEventListener('keyup', (e) => key(e, false));
        window.addEventListener('keypress', (e) => {
            if (e.key.length === 1 || e.key.length === 2) {
                const bytes = lengthBytesUTF8(e.key) + 1;
                const ptr = _malloc(bytes);
                stringToUTF8(e.key, ptr, bytes);
                call('qx_page_input_text', ptr);
                _free(ptr);
            }
        });

        // The phone's back gesture walks the history: keep one entry of our
        // own on top and turn each step back into a press of the back key.
        history.pushState({qx: 1}, '');
        window.addEventListener('popstate', () => {
            call('qx_page_input_key', 0, 1);
            call('qx_page_input_key', 0, 0);
            history.pushState({qx: 1}, '');
        });

        document.addEventListener('visibilitychange', () => {
            call('qx_page_input_pause', document.hidden ? 1 : 0);
        });
        return 1;
    },
});
