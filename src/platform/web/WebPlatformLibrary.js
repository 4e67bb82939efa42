// The browser side of the web platform services (src/platform/web): the
// IndexedDB sync of the data folder, localStorage preferences, the language,
// the storage estimate, fetch, the share sheet, new pages and clipboard,
// analytics on the console, the page's push token and the embedding page's
// mission bridge (the listener itself is in WebPlatformPre.js).

mergeInto(LibraryManager.library, {
    $QxPlatform: {
        syncing: false,
        scheduled: false,
        pending: 0,  // the newest change generation not yet carried by a sync
        failures: 0,
        // One sync at a time, started after the current task so the changes of
        // one frame (a write and its rename) go together; changes made while it
        // runs ride on the next. IndexedDB lists the folder at the start and
        // reads the files later, so a file renamed meanwhile fails the sync:
        // it is then tried again, and only a sync that succeeded counts.
        sync: function (generation) {
            QxPlatform.pending = Math.max(QxPlatform.pending, generation);
            QxPlatform.schedule(0);
        },
        schedule: function (delayMs) {
            if (QxPlatform.syncing || QxPlatform.scheduled) return;
            QxPlatform.scheduled = true;
            setTimeout(QxPlatform.run, delayMs);
        },
        run: function () {
            QxPlatform.scheduled = false;
            QxPlatform.syncing = true;
            const carried = QxPlatform.pending;
            FS.syncfs(false, function (error) {
                QxPlatform.syncing = false;
                if (error) {
                    QxPlatform.failures++;
                    Module['_qx_web_files_synced'](carried, 0);
                    if (QxPlatform.failures % 5 === 0) console.warn('Saving to IndexedDB failed: ' + error);
                    QxPlatform.schedule(Math.min(2000, 50 * QxPlatform.failures));
                    return;
                }
                QxPlatform.failures = 0;
                Module['_qx_web_files_synced'](carried, 1);
                if (QxPlatform.pending > carried) QxPlatform.schedule(0);
            });
        },
        copy: function (text) {
            if (navigator.clipboard && navigator.clipboard.writeText) return navigator.clipboard.writeText(text);
            return Promise.reject(new Error('no clipboard'));
        },
        string: function (text) {
            const bytes = lengthBytesUTF8(text) + 1;
            const ptr = _malloc(bytes);
            stringToUTF8(text, ptr, bytes);
            return ptr;
        },
    },

    qx_web_files_sync__deps: ['$QxPlatform', '$FS'],
    qx_web_files_sync: function (generation) { QxPlatform.sync(generation); },

    qx_web_pref_get: function (key, fallback) {
        try {
            const v = window.localStorage.getItem('qx.' + UTF8ToString(key));
            if (v === null) return fallback;
            const n = parseInt(v, 10);
            return Number.isFinite(n) ? n : fallback;
        } catch (e) {
            return fallback;
        }
    },
    qx_web_pref_has: function (key) {
        try {
            return window.localStorage.getItem('qx.' + UTF8ToString(key)) === null ? 0 : 1;
        } catch (e) {
            return 0;
        }
    },
    qx_web_pref_set: function (key, value) {
        try {
            window.localStorage.setItem('qx.' + UTF8ToString(key), String(value));
        } catch (e) {
            console.warn('Cannot keep a preference: ' + e);
        }
    },

    qx_web_language__deps: ['$QxPlatform'],
    qx_web_language: function () {
        return QxPlatform.string(navigator.language || '');
    },

    qx_web_storage_free_mib: function () {
        const known = Module['qxStorageFreeMiB'];
        // Refreshed in the background for the next question.
        if (navigator.storage && navigator.storage.estimate) {
            navigator.storage.estimate().then(function (e) {
                Module['qxStorageFreeMiB'] = Math.floor(((e.quota || 0) - (e.usage || 0)) / 1048576);
            }, function () {});
        }
        return typeof known === 'number' ? known : -1;
    },

    qx_web_quit: function () {
        window.dispatchEvent(new Event('qxquit'));
        window.close();  // only closes a page that a script opened
    },

    qx_web_origin__deps: ['$QxPlatform'],
    qx_web_origin: function () {
        const configured = Module['qxServerBase'];
        return QxPlatform.string(configured || window.location.origin);
    },

    // Answers through qx_web_fetch_done(id, status, body, length, error, headers):
    // status 0 with an error text when no answer came at all. Headers travel both
    // ways as "name: value" lines.
    qx_web_fetch__deps: ['$QxPlatform'],
    qx_web_fetch: function (id, method, url, contentType, headers, body, bodyLength, timeoutMs) {
        const init = {method: UTF8ToString(method), headers: {}, cache: 'no-store'};
        const type = UTF8ToString(contentType);
        if (type) init.headers['Content-Type'] = type;
        UTF8ToString(headers).split('\n').forEach(function (line) {
            const colon = line.indexOf(': ');
            if (colon > 0) init.headers[line.slice(0, colon)] = line.slice(colon + 2);
        });
        if (bodyLength > 0) init.body = HEAPU8.slice(body, body + bodyLength);
        const controller = typeof AbortController !== 'undefined' ? new AbortController() : null;
        if (controller) init.signal = controller.signal;
        const timer = controller && timeoutMs > 0 ? setTimeout(function () { controller.abort(); }, timeoutMs) : 0;
        const done = function (status, bytes, error, headerLines) {
            if (timer) clearTimeout(timer);
            const ptr = bytes.length ? _malloc(bytes.length) : 0;
            if (ptr) HEAPU8.set(bytes, ptr);
            const err = QxPlatform.string(error);
            const lines = QxPlatform.string(headerLines);
            Module['_qx_web_fetch_done'](id, status, ptr, bytes.length, err, lines);
            if (ptr) _free(ptr);
            _free(err);
            _free(lines);
        };
        fetch(UTF8ToString(url), init).then(function (response) {
            let lines = '';
            response.headers.forEach(function (value, name) { lines += name + ': ' + value + '\n'; });
            return response.arrayBuffer().then(function (buffer) {
                done(response.status, new Uint8Array(buffer), '', lines);
            });
        }).catch(function (e) {
            done(0, new Uint8Array(0), e && e.name === 'AbortError' ? 'timeout' : String(e), '');
        });
    },

    // Without a share sheet the text and address go to the clipboard; the
    // share counts as made when that copy succeeds.
    qx_web_share__deps: ['$QxPlatform'],
    qx_web_share: function (id, title, text, url) {
        const data = {title: UTF8ToString(title), text: UTF8ToString(text), url: UTF8ToString(url)};
        const answer = function (shared) { Module['_qx_web_share_done'](id, shared ? 1 : 0); };
        if (navigator.share) {
            navigator.share(data).then(function () { answer(true); }, function () { answer(false); });
            return;
        }
        const copied = [data.text, data.url].filter(function (part) { return part; }).join('\n');
        QxPlatform.copy(copied).then(function () { answer(true); }, function () { answer(false); });
    },

    qx_web_open_page: function (url) {
        window.open(UTF8ToString(url), '_blank', 'noopener');
    },

    qx_web_clipboard__deps: ['$QxPlatform'],
    qx_web_clipboard: function (text) {
        QxPlatform.copy(UTF8ToString(text)).catch(function (e) { console.warn('Clipboard: ' + e); });
    },

    qx_web_analytics: function (eventJson) {
        const text = UTF8ToString(eventJson);
        console.log('analytics ' + text);
        try {
            window.dispatchEvent(new CustomEvent('qxanalytics', {detail: JSON.parse(text)}));
        } catch (e) {}
    },

    qx_web_push_token__deps: ['$QxPlatform'],
    qx_web_push_token: function () {
        const config = window.qxConfig || {};
        return QxPlatform.string(typeof config.pushToken === 'string' ? config.pushToken : '');
    },

    // Requests to the embedding page go to its allowed origin only: without one
    // (or without an embedding page) nothing is sent.
    qx_web_host_call: function (callJson) {
        const host = Module['qxHost'];
        if (window.parent === window || !host.origin) return;
        window.parent.postMessage(JSON.parse(UTF8ToString(callJson)), host.origin);
    },

    qx_web_host_origin: function (origin) {
        const host = Module['qxHost'];
        host.origin = UTF8ToString(origin) || null;
        const waiting = host.waiting;
        host.waiting = [];
        waiting.forEach(function (m) { if (m.origin === host.origin) host.deliver(m.data); });
    },
});
