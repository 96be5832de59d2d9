// How the developers' pages (playtest.html, benchmark.html) start their program of the browser build: on the content
// that the game's page loads and the test content, with saves in a database of their own, begun empty, and a failure
// put in the page's title as "failed: WHY".
'use strict';
function StartTool(module, programScripts) {
    window.Module = Object.assign({
        canvas: document.getElementById('canvas'),
        gameFailed: (message) => { document.title = `failed: ${message}`; },
        onAbort: (what) => { document.title = `failed: ${what}`; },
    }, module);
    const scripts = ['first.js', 'later.js', 'test_content.js', ...programScripts];
    const Load = (i) => {
        if (i === scripts.length) return;
        const script = document.createElement('script');
        script.src = scripts[i];
        script.onload = () => Load(i + 1);
        document.body.appendChild(script);
    };
    const fresh = indexedDB.deleteDatabase(Module.storeName);
    fresh.onsuccess = fresh.onerror = () => Load(0);
}
