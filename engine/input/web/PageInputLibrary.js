// The browser side of the page input: pointer and touch events on the canvas,
// the keys the game reads, the phone's back gesture and the page's visibility,
// each handed to the C++ side (PageInput.cpp) through its exported functions.

mergeInto(LibraryManager.library, {
    $QxPageInput: {field: null, canvas: null, wanted: false},

    qx_page_input_listen__deps: ['$QxPageInput'],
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
            // iOS opens its keyboard only for a focus given during a touch:
            // a tap while the game wants text gives it here.
            if (QxPageInput.wanted && QxPageInput.field) QxPageInput.field.focus({preventScroll: true});
        };
        canvas.addEventListener('pointerup', up);
        canvas.addEventListener('pointercancel', up);
        canvas.addEventListener('contextmenu', (e) => e.preventDefault());
        canvas.addEventListener('wheel', (e) => {
            const p = toCanvas(e);
            call('qx_page_input_scroll', p[0], p[1], -e.deltaX / 100, -e.deltaY / 100);
            e.preventDefault();
        }, {passive: false});

        const keys = {Escape: 0, Enter: 1, Backspace: 2, Delete: 3, ArrowLeft: 4, ArrowRight: 5,
                      Home: 6, End: 7, Shift: 8};
        const SELECT_ALL = 9;
        const repeating = {Backspace: 1, ArrowLeft: 1, ArrowRight: 1};
        const key = (e, down) => {
            if (e.isComposing) return;
            if ((e.ctrlKey || e.metaKey) && (e.key === 'a' || e.key === 'A')) {
                if (!QxPageInput.wanted) return;
                call('qx_page_input_key', SELECT_ALL, down ? 1 : 0);
                e.preventDefault();
                return;
            }
            if (!(e.key in keys)) return;
            if (down && e.repeat && !(e.key in repeating)) return;
            if (down && e.repeat) call('qx_page_input_key', keys[e.key], 0);
            call('qx_page_input_key', keys[e.key], down ? 1 : 0);
            e.preventDefault();
        };
        window.addEventListener('keydown', (e) => key(e, true));
        window.addEventListener('keyup', (e) => key(e, false));
        // Typed text comes through a hidden text field that holds the focus
        // while the game wants text: phones show their keyboard only for
        // one, and Korean is composed there by the input method. Finished
        // text (typed characters, a composed syllable) goes to the game.
        const field = document.createElement('textarea');
        field.setAttribute('autocapitalize', 'off');
        field.setAttribute('autocomplete', 'off');
        field.setAttribute('aria-hidden', 'true');
        field.style.cssText = 'position:fixed;left:0;bottom:0;width:1px;height:1px;opacity:0;' +
            'border:0;padding:0;resize:none;font-size:16px;';
        document.body.appendChild(field);
        const sendText = (text) => {
            if (!text) return;
            const bytes = lengthBytesUTF8(text) + 1;
            const ptr = _malloc(bytes);
            stringToUTF8(text, ptr, bytes);
            call('qx_page_input_text', ptr);
            _free(ptr);
        };
        const sendWith = (name, text) => {
            const bytes = lengthBytesUTF8(text) + 1;
            const ptr = _malloc(bytes);
            stringToUTF8(text, ptr, bytes);
            call(name, ptr);
            _free(ptr);
        };
        // The syllable being composed shows in the game while it is typed;
        // compositionend commits it (and clears what was shown).
        let composing = false;
        field.addEventListener('compositionstart', () => { composing = true; });
        field.addEventListener('compositionupdate', (e) => {
            sendWith('qx_page_input_composition', e.data || '');
        });
        field.addEventListener('compositionend', (e) => {
            composing = false;
            sendWith('qx_page_input_composition', '');
            sendText(e.data);
            field.value = '';
        });
        field.addEventListener('paste', (e) => {
            const pasted = e.clipboardData ? e.clipboardData.getData('text/plain') : '';
            if (pasted) sendWith('qx_page_input_paste', pasted);
            e.preventDefault();
        });
        field.addEventListener('input', (e) => {
            if (composing || e.isComposing) return;
            sendText(field.value);
            field.value = '';
        });
        QxPageInput.field = field;
        QxPageInput.canvas = canvas;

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

    // Called each frame with whether a text field of the game is focused.
    qx_page_input_want_text__deps: ['$QxPageInput'],
    qx_page_input_want_text: function (wanted) {
        const f = QxPageInput.field;
        if (!f || QxPageInput.wanted === !!wanted) return;
        QxPageInput.wanted = !!wanted;
        if (wanted) {
            f.value = '';
            f.focus({preventScroll: true});
        } else {
            f.blur();
            if (QxPageInput.canvas) QxPageInput.canvas.focus({preventScroll: true});
        }
    },
});
