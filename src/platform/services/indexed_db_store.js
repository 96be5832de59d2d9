// The page's side of the browser's store: one IndexedDB database of texts by key. It is read in full before the game
// starts, and every write goes to the database at once, in a transaction of its own. (The linker's optimiser mangles
// loops that destructure, so those are written as calls.)
Module.store = (() => {
    const kDatabase = 'gravelight';
    const kEntries = 'entries';
    let database = null;
    let entries = {};
    let damaged = false;

    const Request = (request) => new Promise((resolve, reject) => {
        request.onsuccess = () => resolve(request.result);
        request.onerror = () => reject(request.error);
    });
    const Done = (transaction) => new Promise((resolve, reject) => {
        transaction.oncomplete = () => resolve();
        transaction.onerror = transaction.onabort = () => reject(transaction.error || new Error('aborted'));
    });

    function Open(version) {
        const request = indexedDB.open(kDatabase, version);
        request.onupgradeneeded = () => {
            if (!request.result.objectStoreNames.contains(kEntries)) request.result.createObjectStore(kEntries);
        };
        request.onblocked = () => console.warn('The saves wait for another page of the game to close them');
        return Request(request);
    }

    // Keeps what cannot be read in a database of its own, as the desktop keeps a damaged file, and begins anew.
    async function SetAside(records) {
        const known = indexedDB.databases ? (await indexedDB.databases()).map((d) => d.name) : [];
        let number = 1;
        while (known.includes(`${kDatabase}.damaged-${number}`)) ++number;
        const name = `${kDatabase}.damaged-${number}`;
        const request = indexedDB.open(name, 1);
        request.onupgradeneeded = () => request.result.createObjectStore(kEntries);
        const copy = await Request(request);
        const transaction = copy.transaction(kEntries, 'readwrite');
        records.forEach(([key, value]) => transaction.objectStore(kEntries).put(value, key));
        await Done(transaction);
        copy.close();
        const clearing = database.transaction(kEntries, 'readwrite', {durability: 'strict'});
        clearing.objectStore(kEntries).clear();
        await Done(clearing);
        console.warn(`The saves were damaged; they are kept as the database ${name}`);
        damaged = true;
    }

    async function Load() {
        database = await Open();
        if (!database.objectStoreNames.contains(kEntries)) {
            // Made by something else: the store is added beside whatever is there.
            const version = database.version + 1;
            database.close();
            database = await Open(version);
        }
        database.onversionchange = () => database.close();
        const transaction = database.transaction(kEntries, 'readonly');
        const store = transaction.objectStore(kEntries);
        const [keys, values] = await Promise.all([Request(store.getAllKeys()), Request(store.getAll())]);
        const records = keys.map((key, i) => [key, values[i]]);
        if (records.some(([key, value]) => typeof key !== 'string' || typeof value !== 'string')) {
            await SetAside(records);
            return;
        }
        records.forEach(([key, value]) => {
            entries[key] = value;
        });
    }

    const self = {
        failure: null,

        // Resolves once the saves are read; rejects, with the reason, when there is no database to be had.
        Load,
        TakeEntries() {
            const taken = entries;
            entries = {};
            return taken;
        },
        TakeDamageReport() {
            const was = damaged;
            damaged = false;
            return was;
        },
        Put(key, value) {
            Write((store) => store.put(value, key));
        },
        Delete(key) {
            Write((store) => store.delete(key));
        },
    };

    function Write(change) {
        const transaction = database.transaction(kEntries, 'readwrite', {durability: 'strict'});
        change(transaction.objectStore(kEntries));
        Done(transaction).catch((error) => {
            self.failure = String(error && error.message || error);
            console.error(`A save failed: ${self.failure}`);
        });
        // Sent now rather than when this task ends, so that a page closed in the same task still commits it.
        if (transaction.commit) transaction.commit();
    }

    return self;
})();

// The game starts once its saves are read. Without them it does not start at all, rather than over an empty store
// that would take the place of a good one.
Module.preRun = [].concat(Module.preRun || [], () => {
    addRunDependency('saves');
    Module.store.Load().then(() => removeRunDependency('saves'), (error) => {
        Module.gameFailed(`The saved game cannot be read (${error && error.message || error}).`);
    });
});
