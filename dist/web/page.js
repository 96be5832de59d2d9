// Starts the game in this page: one tab at a time, with a progress bar while it loads, and a plain message, never a
// blank page, when it cannot start.
'use strict';
(() => {
    const kLock = 'gravelight';
    const kScripts = ['first.js', 'gravelight.js'];
    // The rest of the content, fetched while the game plays: a scene that needs it waits for it.
    const kLater = 'later.js';
    const kLaterData = 'later.data';
    // The game draws at most this many pixels across its picture, however dense the screen: a phone's three pixels to
    // a point would cost nine times the drawing for little to see.
    const kWidestPicture = 1080;

    const canvas = document.getElementById('canvas');
    const cover = document.getElementById('cover');
    const filled = document.getElementById('filled');
    const status = document.getElementById('status');
    const action = document.getElementById('action');
    const laterLine = document.getElementById('later');
    const laterText = document.getElementById('laterText');
    const laterFilled = document.getElementById('laterFilled');
    const query = new URLSearchParams(location.search);
    // The game's language, which the page needs before any of the game's texts have come: the game takes the same.
    const language = (query.get('lang') || navigator.language || 'en').toLowerCase().split('-')[0];
    const kTurnTexts = {
        en: 'Turn your phone upright to play',
        ja: 'スマホを縦にしてプレイしてください',
        ko: '휴대폰을 세로로 돌려서 플레이하세요',
    };
    let failed = false;
    let started = false;

    const turnText = document.getElementById('turnText');
    if (kTurnTexts[language]) {
        turnText.textContent = kTurnTexts[language];
        turnText.lang = language;
    }

    function Say(text) {
        status.textContent = text;
    }

    function Offer(label, onClick) {
        action.textContent = label;
        action.hidden = false;
        action.onclick = onClick;
    }

    // What failed, under a line that says whether the game had started.
    function Fail(text) {
        if (failed) return;
        failed = true;
        laterLine.hidden = true;
        cover.classList.remove('gone');
        cover.classList.add('failed');
        document.body.dataset.state = 'failed';
        Say(`${started ? 'The game stopped.' : 'The game could not start.'}\n${text}\n\nReload the page to try again.`);
        Offer('Reload', () => location.reload());
    }

    // Nothing of the page moves under a finger: no scrolling, zooming, selecting, or menu on a long press.
    for (const type of ['touchmove', 'gesturestart', 'gesturechange', 'dblclick', 'contextmenu', 'selectstart']) {
        document.addEventListener(type, (event) => event.preventDefault(), {passive: false});
    }

    // A browser lets sound start only at a touch, a click or a key. The game's sound is made before any, so every
    // sound context of the page is resumed at each of them until it runs.
    const contexts = [];
    const NativeContext = window.AudioContext || window.webkitAudioContext;
    if (NativeContext) {
        window.AudioContext = window.webkitAudioContext = class extends NativeContext {
            constructor(...options) {
                super(...options);
                contexts.push(this);
                // For whoever watches the page: "suspended" until the first touch, then "running".
                const Show = () => {
                    document.body.dataset.sound = this.state;
                };
                this.addEventListener('statechange', Show);
                Show();
            }
        };
    }
    // Held sideways, as page.css has it, the game and its sound stand still behind the notice that asks to turn the
    // phone, and go on where they were once it is upright again.
    const sideways = matchMedia('(orientation: landscape) and (max-height: 540px)');
    let paused = false;
    function FollowOrientation() {
        const hold = sideways.matches && started && !failed && !!Module.pauseMainLoop;
        document.body.dataset.paused = hold ? 'sideways' : 'no';
        if (hold === paused) return;
        paused = hold;
        if (hold) {
            Module.pauseMainLoop();
        } else {
            Module.resumeMainLoop();
        }
        for (const context of contexts) (hold ? context.suspend() : context.resume()).catch(() => {});
    }
    sideways.addEventListener('change', FollowOrientation);

    let wentFullScreen = false;
    function OnGesture(event) {
        for (const context of contexts) {
            if (context.state !== 'running' && !paused) context.resume().catch(() => {});
        }
        // A phone's game takes the whole screen, upright, from the first tap on; a desktop's stays in its window.
        const touched = event.type === 'touchend' || event.pointerType === 'touch';
        if (!touched || wentFullScreen || failed) return;
        wentFullScreen = true;
        const root = document.documentElement;
        if (!root.requestFullscreen || document.fullscreenElement) return;
        root.requestFullscreen({navigationUI: 'hide'})
            .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock('portrait'))
            .catch(() => {});
    }
    for (const type of ['touchend', 'pointerup', 'mousedown', 'keydown']) {
        addEventListener(type, OnGesture, {capture: true, passive: true});
    }

    const realRatio = window.devicePixelRatio || 1;
    function CapPixelRatio() {
        const pictureWidth = Math.min(innerWidth, innerHeight * 9 / 16);
        const cap = Number(query.get('scale')) || kWidestPicture / Math.max(pictureWidth, 1);
        // The game's window reads the ratio from here.
        window.devicePixelRatio = Math.min(realRatio, cap);
    }
    CapPixelRatio();
    addEventListener('resize', CapPixelRatio, {capture: true});

    const Reason = (error, fallback) => (error && error.message) || String(error || fallback);
    addEventListener('error', (event) => Fail(Reason(event.error, event.message)));
    addEventListener('unhandledrejection', (event) => Fail(Reason(event.reason)));

    // How much of the rest of the content has come, while a scene waits for it.
    let waiting = false;
    function ShowLater() {
        const downloads = Module.dataFileDownloads || {};
        const later = Object.keys(downloads).find((url) => url.endsWith(kLaterData));
        const share = later && downloads[later].total > 0 ? downloads[later].loaded / downloads[later].total : 0;
        laterText.textContent = `Loading the rest of the game… ${Math.floor(100 * share)}%`;
        laterFilled.style.width = `${100 * share}%`;
        laterLine.hidden = !waiting || failed;
    }

    window.Module = {
        canvas,
        language,
        seed: query.has('seed') ? Number(query.get('seed')) : undefined,
        setStatus(text) {
            if (failed) return;
            if (started) return ShowLater();
            const parts = /\((\d+)\/(\d+)\)/.exec(text || '');
            if (parts && Number(parts[2]) > 0) {
                const share = Number(parts[1]) / Number(parts[2]);
                filled.style.width = `${(100 * share).toFixed(1)}%`;
                Say(share < 1 ? `Loading… ${Math.floor(100 * share)}%` : 'Starting…');
            }
        },
        printErr(text) {
            console.error(text);
        },
        onAbort(what) {
            const text = Reason(what).replace(/\s*Build with -s ASSERTIONS=1 for more info\.?/g, '');
            // Before the game runs, an abort comes of its compiled code, which could not be fetched or compiled.
            Fail(started || !/wasm|WebAssembly/i.test(text) ? text : `gravelight.wasm could not be loaded: ${text}`);
        },
        // From the game itself.
        gameFailed(message) {
            Fail(message);
        },
        gameStarted() {
            started = true;
            filled.style.width = '100%';
            cover.classList.add('gone');
            document.body.dataset.state = 'playing';
            FollowOrientation();
            const later = document.createElement('script');
            later.src = kLater;
            later.onerror = () => Fail(`${kLater} could not be loaded.`);
            document.body.appendChild(later);
        },
        // A scene waits for the rest of the content, or has stopped waiting.
        gameWaiting(now) {
            waiting = now;
            document.body.dataset.waiting = now ? 'yes' : 'no';
            ShowLater();
        },
    };

    function Load(index) {
        if (index === kScripts.length) return;
        const script = document.createElement('script');
        script.src = kScripts[index];
        script.onload = () => Load(index + 1);
        script.onerror = () => Fail(`${kScripts[index]} could not be loaded.`);
        document.body.appendChild(script);
    }

    // The game draws with WebGL 2 alone: a browser without it is told so before anything is downloaded.
    function HasWebGl2() {
        const context = document.createElement('canvas').getContext('webgl2');
        const lose = context && context.getExtension('WEBGL_lose_context');
        if (lose) lose.loseContext();
        return !!context;
    }

    function Start() {
        action.hidden = true;
        if (!HasWebGl2()) {
            Fail('This browser cannot draw it: it offers no WebGL 2, or it is switched off.');
            return;
        }
        Say('Loading…');
        Load(0);
    }

    // One game at a time on one site: a second tab would save over the first one's progress. It is told, and starts
    // by itself once the other is closed. A page that the browser keeps aside to come back to (its back and forward
    // cache) lets go while it is away; back again, it plays on if no other tab has started meanwhile, and otherwise
    // reloads, to wait its turn.
    const kElsewhere = 'Gravelight is open in another tab or window. Play there, or close it and this page starts.';
    let begun = false;
    function Begin() {
        begun = true;
        Start();
    }
    if (navigator.locks) {
        let release = null;
        const Hold = () => new Promise((resolve) => {
            release = resolve;
        });
        navigator.locks.request(kLock, {ifAvailable: true}, (lock) => {
            if (lock) {
                Begin();
                return Hold();
            }
            Say(kElsewhere);
            return navigator.locks.request(kLock, () => {
                Begin();
                return Hold();
            });
        });
        addEventListener('pagehide', (event) => {
            if (event.persisted && release) release();
            release = null;
        });
        addEventListener('pageshow', (event) => {
            if (!event.persisted || !begun) return;
            navigator.locks.request(kLock, {ifAvailable: true}, (lock) => {
                if (!lock) return location.reload();
                return Hold();
            });
        });
    } else if (window.BroadcastChannel) {
        // Where the page has no locks (plain http from another machine), the tabs ask each other over a channel: a
        // tab that asks is answered by the one that plays, and of two that ask at once the one with the smaller
        // number goes ahead, so that no two start together.
        const channel = new BroadcastChannel(kLock);
        const me = Math.random();
        let state = 'asking';
        let answered = false;
        channel.onmessage = (event) => {
            const message = event.data || {};
            if (message.kind === 'who') {
                if (state === 'playing' || (state === 'asking' && me < message.from)) {
                    channel.postMessage({kind: 'here', from: me});
                } else if (state === 'asking') {
                    answered = true;
                }
            } else if (message.kind === 'here' && state === 'asking') {
                answered = true;
            }
        };
        // Calls `then` with whether another tab plays or goes ahead.
        const Ask = (then) => {
            state = 'asking';
            answered = false;
            channel.postMessage({kind: 'who', from: me});
            setTimeout(() => then(answered), 300);
        };
        const Queue = () => Ask((elsewhere) => {
            if (elsewhere) {
                state = 'waiting';
                Say(kElsewhere);
                setTimeout(Queue, 1000);
                return;
            }
            state = 'playing';
            channel.postMessage({kind: 'here', from: me});
            Begin();
        });
        Queue();
        // Away in the browser's cache, the page answers nobody.
        addEventListener('pageshow', (event) => {
            if (!event.persisted || !begun) return;
            Ask((elsewhere) => {
                if (elsewhere) return location.reload();
                state = 'playing';
                channel.postMessage({kind: 'here', from: me});
            });
        });
    } else {
        Begin();
    }
})();
