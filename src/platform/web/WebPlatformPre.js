// Runs before the program starts (linked with --pre-js): mounts the
// persistent data folder on IndexedDB and loads what it holds, and asks the
// browser for the storage estimate, so the first frame finds both ready.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
    const folder = '/data';
    FS.mkdir(folder);
    FS.mount(IDBFS, {}, folder);
    addRunDependency('qx-data');
    FS.syncfs(true, function (error) {
        if (error) console.warn('Cannot read the saved data: ' + error);
        removeRunDependency('qx-data');
    });
    Module['qxStorageFreeMiB'] = -1;
    if (navigator.storage && navigator.storage.estimate) {
        addRunDependency('qx-estimate');
        navigator.storage.estimate().then(function (e) {
            Module['qxStorageFreeMiB'] = Math.floor(((e.quota || 0) - (e.usage || 0)) / 1048576);
        }, function () {}).finally(function () { removeRunDependency('qx-estimate'); });
    }
});

// Messages from the page that embeds the game: only from the parent window,
// only in the form {qxReceiver, qxMessage} (two texts), and only from the
// allowed origin, which the game sets once it knows its partner shop's
// address; until then a few are kept to be checked against it.
Module['qxHost'] = {
    origin: null,
    waiting: [],
    deliver: function (data) {
        const texts = [data.qxReceiver, data.qxMessage].map(function (text) {
            const bytes = lengthBytesUTF8(text) + 1;
            const ptr = _malloc(bytes);
            stringToUTF8(text, ptr, bytes);
            return ptr;
        });
        Module['_qx_web_host_message'](texts[0], texts[1]);
        texts.forEach(function (ptr) { _free(ptr); });
    },
};
window.addEventListener('message', function (event) {
    const host = Module['qxHost'];
    if (window.parent === window || event.source !== window.parent) return;
    const data = event.data;
    if (!data || typeof data !== 'object' || typeof data.qxReceiver !== 'string' ||
        typeof data.qxMessage !== 'string') return;
    if (host.origin === null) {
        if (host.waiting.length < 16) host.waiting.push({origin: event.origin, data: data});
        return;
    }
    if (event.origin === host.origin) host.deliver(data);
});
