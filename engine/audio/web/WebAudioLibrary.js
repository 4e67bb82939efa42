// The browser side of the Web Audio device (WebAudioDevice.cpp). Clips are
// read from the program's file system and decoded once; a voice is a buffer
// source behind its own gain. Browsers start audio suspended until the first
// touch or key, and the page mutes itself while hidden.

mergeInto(LibraryManager.library, {
    $QxAudio: {
        context: null,
        buffers: null,  // clip id -> AudioBuffer, or a Promise while decoding
        voices: null,   // voice id -> {source, gain, ended, stopped}
        unlocked: false,
        ensure: function () {
            if (QxAudio.context) return QxAudio.context;
            const Ctor = window.AudioContext || window.webkitAudioContext;
            if (!Ctor) return null;
            QxAudio.context = new Ctor();
            const unlock = () => {
                QxAudio.unlocked = true;
                if (!document.hidden) QxAudio.context.resume();
            };
            window.addEventListener('pointerdown', unlock, true);
            window.addEventListener('keydown', unlock, true);
            document.addEventListener('visibilitychange', () => {
                if (document.hidden) QxAudio.context.suspend();
                else if (QxAudio.unlocked) QxAudio.context.resume();
            });
            return QxAudio.context;
        },
        decode: function (id, path) {
            const ctx = QxAudio.ensure();
            if (!ctx) return Promise.reject(new Error('no Web Audio'));
            let b = QxAudio.buffers.get(id);
            if (b) return Promise.resolve(b);
            const bytes = FS.readFile(path);
            b = ctx.decodeAudioData(bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength));
            QxAudio.buffers.set(id, b);
            return b.then((buffer) => {
                QxAudio.buffers.set(id, buffer);
                return buffer;
            }, (e) => {
                QxAudio.buffers.delete(id);
                throw e;
            });
        },
    },

    // Maps are made here: the library object above is copied as text.
    $QxAudio__postset: 'QxAudio.buffers = new Map(); QxAudio.voices = new Map();',

    qx_audio_available__deps: ['$QxAudio'],
    qx_audio_available: function () { return QxAudio.ensure() ? 1 : 0; },

    qx_audio_play__deps: ['$QxAudio', '$FS'],
    qx_audio_play: function (voice, clip, path, loop, volume) {
        const file = UTF8ToString(path);
        const v = {source: null, gain: null, ended: false, stopped: false, volume: volume};
        QxAudio.voices.set(voice, v);
        let decoding;
        try {
            decoding = QxAudio.decode(clip, file);
        } catch (e) {
            console.warn('Cannot play ' + file + ': ' + e);
            v.ended = true;
            return;
        }
        decoding.then((buffer) => {
            if (v.stopped) return;
            const ctx = QxAudio.context;
            v.gain = ctx.createGain();
            v.gain.gain.value = v.volume;
            v.gain.connect(ctx.destination);
            v.source = ctx.createBufferSource();
            v.source.buffer = buffer;
            v.source.loop = !!loop;
            v.source.onended = () => { v.ended = true; };
            v.source.connect(v.gain);
            v.source.start();
        }, (e) => {
            console.warn('Cannot play ' + file + ': ' + e);
            v.ended = true;
        });
    },

    qx_audio_stop__deps: ['$QxAudio'],
    qx_audio_stop: function (voice) {
        const v = QxAudio.voices.get(voice);
        if (!v) return;
        v.stopped = true;
        if (v.source) {
            try { v.source.stop(); } catch (e) {}
            v.source.disconnect();
            v.gain.disconnect();
        }
        QxAudio.voices.delete(voice);
    },

    qx_audio_set_volume__deps: ['$QxAudio'],
    qx_audio_set_volume: function (voice, volume) {
        const v = QxAudio.voices.get(voice);
        if (!v) return;
        v.volume = volume;
        if (v.gain) v.gain.gain.value = volume;
    },

    // Playing until it ends or is stopped; a voice still decoding counts.
    qx_audio_is_playing__deps: ['$QxAudio'],
    qx_audio_is_playing: function (voice) {
        const v = QxAudio.voices.get(voice);
        if (!v) return 0;
        if (v.ended) {
            QxAudio.voices.delete(voice);
            return 0;
        }
        return 1;
    },
});
