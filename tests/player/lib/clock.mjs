// A page clock that stands still until the test moves it, for browsers driven without one of
// their own (WebDriver BiDi has none). Installed before the page's scripts, it takes over the
// page's timers and animation frames; `runFor` then plays them out a 16 ms frame at a time,
// letting the page's other work (image loads and decodes, promise callbacks) run between frames.
// Install followClock after it to have the page's element.animate() animations follow it too.

// Runs in the page, before any of its scripts: animations started with element.animate() run by
// the page's animation frames and performance.now() instead of the browser's own timeline, so a
// test clock that drives those (Playwright's, or installClock's installed before it) drives them
// as well.
export function followClock() {
    const now = () => (window.__testClock ? window.__testClock.now() : performance.now());
    const animate = Element.prototype.animate;
    const running = new Set();
    Element.prototype.animate = function (...args) {
        const animation = animate.apply(this, args);
        animation.pause();
        animation.currentTime = 0;
        running.add({ animation, start: now() });
        return animation;
    };
    const tick = () => {
        for (const entry of running) {
            if (entry.animation.playState === 'idle') running.delete(entry);
            else entry.animation.currentTime = now() - entry.start;
        }
        requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
}

// Runs in the page, before any of its scripts.
export function installClock() {
    const realSetTimeout = window.setTimeout.bind(window);
    let now = 0;
    let lastId = 0;
    const timers = new Map();
    let frames = new Map();
    const later = (fn, ms, args, every) => {
        const id = ++lastId;
        const wait = Math.max(0, Number(ms) || 0);
        timers.set(id, { at: now + wait, fn, args, every: every ? Math.max(1, wait) : 0 });
        return id;
    };
    // An exception in a callback is reported as the browser reports one of its own timers'.
    const call = (fn, args) => {
        try {
            if (typeof fn === 'function') fn(...args);
        } catch (error) {
            realSetTimeout(() => { throw error; });
        }
    };
    window.setTimeout = (fn, ms, ...args) => later(fn, ms, args, false);
    window.setInterval = (fn, ms, ...args) => later(fn, ms, args, true);
    window.clearTimeout = window.clearInterval = (id) => { timers.delete(id); };
    window.requestAnimationFrame = (fn) => {
        const id = ++lastId;
        frames.set(id, fn);
        return id;
    };
    window.cancelAnimationFrame = (id) => { frames.delete(id); };
    const due = () => {
        let first = null;
        for (const [id, t] of timers) {
            if (t.at <= now && (!first || t.at < first[1].at)) first = [id, t];
        }
        return first;
    };
    Object.defineProperty(window, '__testClock', {
        value: {
            now: () => now,
            async runFor(ms) {
                const end = now + ms;
                while (now < end) {
                    now = Math.min(end, now + 16);
                    for (let next = due(); next; next = due()) {
                        const [id, t] = next;
                        if (t.every) t.at += t.every; else timers.delete(id);
                        call(t.fn, t.args);
                    }
                    const callbacks = frames;
                    frames = new Map();
                    for (const fn of callbacks.values()) call(fn, [now]);
                    await new Promise((resolve) => realSetTimeout(resolve, 0));
                }
            },
        },
    });
}

export const runFor = (page, ms) => page.evaluate((ms) => window.__testClock.runFor(ms), ms);

// Moves the clock a frame at a time until the gallery element (first of the page) is in the state,
// at the picture if one is given; returns the time that took.
export async function runUntil(page, state, index, limitMs = 20000) {
    let now;
    let at;
    for (let spent = 0; spent <= limitMs; spent += 16) {
        [now, at] = await page.evaluate(() => {
            const g = document.querySelector('.tesra-gallery');
            return [g.dataset.tesraState, g.dataset.tesraIndex];
        });
        if (now === state && (index === undefined || at === String(index))) return spent;
        await runFor(page, 16);
    }
    throw new Error(`gallery did not reach ${state} ${index ?? ''} in ${limitMs} ms of page time: ${now} ${at}`);
}
