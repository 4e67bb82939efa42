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
