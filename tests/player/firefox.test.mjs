// The published gallery played in Firefox: the same player as in Chromium, checked by what a
// visitor sees. player.test.mjs covers the player's details; this proves that it plays here too.
//
// Environment: TESRA_PUBLISH (the tesra-publish program, required), TESRA_TEMPLATES,
// TESRA_PLAYER_WORK, TESRA_ARTIFACTS as for player.test.mjs; FIREFOX (default /usr/bin/firefox-esr).

import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath, pathToFileURL } from 'node:url';

import { followClock, installClock, runFor, runUntil } from './lib/clock.mjs';
import { launch } from './lib/firefox.mjs';
import { distance, isShadeOf, pixelsOf } from './lib/pixels.mjs';
import { publishDrawn } from './lib/publish.mjs';
import { serve } from './lib/site.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const templates = path.resolve(process.env.TESRA_TEMPLATES || path.join(here, '../../bundle/templates'));
const publisher = process.env.TESRA_PUBLISH;
if (!publisher || !fs.existsSync(publisher)) throw new Error('TESRA_PUBLISH must name the tesra-publish program');
const work = path.join(path.resolve(process.env.TESRA_PLAYER_WORK || fs.mkdtempSync(path.join(os.tmpdir(), 'tesra-player-'))),
    'firefox');
const artifacts = path.resolve(process.env.TESRA_ARTIFACTS || path.join(work, 'artifacts'));

const W = 480;
const H = 270;

// Quadrant pictures (top left, top right, bottom left, bottom right), so that a picture shown
// shifted, scaled or mirrored fails. The second turns down in 4 segments, the third left in 3.
const gallery = {
    name: 'firefox',
    settings: { GalleryName: 'Firefox', AutoLoop: '1', ShowControls: 'true' },
    script: { ImageWidth: String(W), ImageHeight: String(H), AutoPlayDelay: '1', TweenTime: '1', TweenDelay: '0.1',
        TweenType: 'linear', Segments: '5', Expand: '0', ZDistance: '0', RDirection: 'up' },
    pictures: [
        { file: 'Harbour.jpg', colors: ['#d02020', '#20b020', '#2040d0', '#e0c020'], title: 'Harbour at noon',
          description: 'Boats & nets' },
        { file: 'Fields.jpg', colors: ['#30c0c0', '#c030c0', '#f08020', '#404040'], title: 'Fields',
          description: 'In June', effect: 'down', segments: 4 },
        { file: 'Roofs.jpg', colors: ['#f0f0f0', '#101010', '#80f080', '#8080f0'], effect: 'left', segments: 3 },
    ],
};

let firefox;
let server;

before(async () => {
    fs.rmSync(work, { recursive: true, force: true });
    fs.mkdirSync(artifacts, { recursive: true });
    firefox = await launch();
    await publishDrawn(firefox.helper, gallery, { work, templates, publisher });
    server = await serve(path.join(work, 'site'));
});

after(async () => {
    await firefox?.close();
    await server?.close();
});

// Opens the published page with its clock standing still, watching console messages, page
// errors and every request; resolves once the first picture is shown. The page's requests are
// read by requestsOf once it is closed.
async function open(origin) {
    const url = origin === 'file'
        ? pathToFileURL(path.join(gallery.out, 'index.html')).href
        : `${server.base}/${path.basename(gallery.out)}/index.html`;
    const page = await firefox.browser.newPage();
    const session = { page, url, folder: url.slice(0, url.lastIndexOf('/') + 1), errors: [], requests: [],
        loadedBefore: new Set(firefox.loads()) };
    page.on('console', (m) => { if (/^(error|warn)/.test(m.type())) session.errors.push(`${m.type()}: ${m.text()}`); });
    page.on('pageerror', (e) => session.errors.push(String(e)));
    page.on('request', (r) => session.requests.push(r.url()));
    await page.evaluateOnNewDocument(installClock);
    await page.evaluateOnNewDocument(followClock);
    await page.goto(url, { waitUntil: 'load' });
    // Loading and decoding the first picture takes real time, not page time.
    const deadline = Date.now() + 10000;
    for (;;) {
        const state = await page.evaluate(() => {
            const g = document.querySelector('div[id^="tesra"]');
            return `${g.dataset.tesraState} ${g.dataset.tesraIndex}`;
        });
        if (state === 'idle 0') break;
        assert.ok(Date.now() < deadline, `the gallery is ${state}, not showing its first picture`);
        await new Promise((resolve) => setTimeout(resolve, 20));
    }
    return session;
}

// Requests reported over WebDriver BiDi (http only) and the loads Firefox logged since the page
// was opened. Firefox asks an http site for its /favicon.ico by itself when a page names no icon;
// that is the browser's request, and the gallery's page leaves the site's own icon alone.
function requestsOf(session) {
    const favicon = session.url.startsWith('http') ? new URL('/favicon.ico', session.url).href : null;
    const loaded = firefox.loads().filter((u) => !session.loadedBefore.has(u));
    return [...new Set([...session.requests, ...loaded])].filter((u) => u !== favicon);
}

const sampleAt = [[0.1, 0.1], [0.4, 0.3], [0.6, 0.15], [0.9, 0.4], [0.1, 0.6], [0.4, 0.55], [0.6, 0.6], [0.9, 0.6]];

// Compares the shown picture with the published JPEG at points inside the four quadrants, away
// from the caption at the bottom and the watermark at the top right.
async function assertShows(page, jpeg, label) {
    const box = await page.evaluate(() => {
        const r = document.querySelector('.tesra-picture').getBoundingClientRect();
        return { x: r.x, y: r.y, width: r.width, height: r.height };
    });
    assert.ok(Math.abs(box.width - W) < 1 && Math.abs(box.height - H) < 1, `picture box ${box.width}x${box.height}`);
    const points = sampleAt.map(([fx, fy]) => [fx * W, fy * H]);
    const shot = Buffer.from(await page.screenshot());
    const seen = await pixelsOf(firefox.helper, shot, points.map(([x, y]) => [box.x + x, box.y + y]));
    const want = await pixelsOf(firefox.helper, fs.readFileSync(jpeg), points);
    seen.forEach((rgb, i) => assert.ok(distance(rgb, want[i]) <= 12,
        `${label}: pixel ${points[i]} is ${rgb}, the published picture has ${want[i]}`));
}

const caption = (page) => page.evaluate(() => {
    const box = document.querySelector('.tesra-caption');
    return box.hidden ? null : [...box.children].map((e) => `${e.className}: ${e.textContent}`);
});

const turnState = (page) => page.evaluate(() => ({
    state: document.querySelector('.tesra-gallery').dataset.tesraState,
    direction: document.querySelector('.tesra-gallery').dataset.tesraDirection,
    segments: document.querySelectorAll('.tesra-prism').length,
}));

// The shown picture is the topmost element at its centre (its link takes clicks and swipes).
const pictureOnTop = (page) => page.evaluate(() => {
    const p = document.querySelector('.tesra-picture');
    const r = p.getBoundingClientRect();
    return getComputedStyle(p).visibility === 'visible'
        && document.elementFromPoint(r.x + r.width / 2, r.y + r.height / 2) === p;
});

const hex = (c) => [1, 3, 5].map((i) => parseInt(c.slice(i, i + 2), 16));

for (const origin of ['file', 'http']) {
    test(`plays the published gallery opened from ${origin}`, async () => {
        const s = await open(origin);
        const [first, second, third] = gallery.published;
        await assertShows(s.page, first, 'first picture');
        assert.deepEqual(await caption(s.page), ['tesra-head: Harbour at noon', 'tesra-para: Boats & nets']);

        // Nothing moves before the delay of one second; then the second picture turns in, down,
        // in its own 4 segments (1 s each, 0.1 s apart).
        await runFor(s.page, 950);
        assert.equal((await turnState(s.page)).state, 'idle');
        await runUntil(s.page, 'turning');
        // Half-way through the turn of segment 2 (of 0 to 3), which covers x 240 to 360.
        await runFor(s.page, 500 + 2 * 100);
        const faces = await s.page.evaluate(() => {
            const rect = (e) => {
                const r = e.getBoundingClientRect();
                return { x: r.x, y: r.y, width: r.width, height: r.height };
            };
            return {
                prisms: [...document.querySelectorAll('.tesra-prism')].map((prism) => ({
                    incoming: rect(prism.querySelector('.tesra-incoming')), outgoing: rect(prism.querySelector('.tesra-outgoing')) })),
                watermark: rect(document.querySelector('.tesra-watermark')),
            };
        });
        assert.deepEqual(await turnState(s.page), { state: 'turning', direction: 'down', segments: 4 });
        const shot = Buffer.from(await s.page.screenshot());
        fs.writeFileSync(path.join(artifacts, `firefox-midturn-${origin}.png`), shot);
        // Turning down, the incoming face comes from above; each face shows its own picture, its
        // top right quadrant in its upper half and its bottom right one in its lower half.
        const { incoming, outgoing } = faces.prisms[2];
        assert.ok(incoming.y + incoming.height / 2 < outgoing.y + outgoing.height / 2,
            `incoming face ${JSON.stringify(incoming)} is not above the outgoing one ${JSON.stringify(outgoing)}`);
        assert.ok(incoming.height > H / 5 && outgoing.height > H / 5, 'both faces in view, turned half-way');
        // Across every segment, left to right on both faces: the picture, never the end face of a
        // neighbour drawn over it. Without Expand the segments touch, and Firefox sorted the
        // ends that a neighbour hides wrongly when all prisms shared one 3-D scene. Segment k covers the
        // picture's columns k/4 to (k+1)/4; columns left of the middle show the left quadrants.
        const points = [];
        const want = [];
        const mark = faces.watermark;
        const onMark = ([x, y]) => x >= mark.x && x <= mark.x + mark.width && y >= mark.y && y <= mark.y + mark.height;
        faces.prisms.forEach((face, k) => {
            // Also close to the segment's outer side, next to the neighbour whose end the turn
            // shows, near the edge the two faces share (nearest to the viewer, so the face
            // reaches its box there).
            const outer = (k + 0.5) / faces.prisms.length < 0.5 ? 0.08 : 0.92;
            for (const f of [outer, 0.3, 0.5, 0.7]) {
                const right = (k + f) / faces.prisms.length >= 0.5 ? 1 : 0;
                for (const [rect, picture] of [[face.incoming, 1], [face.outgoing, 0]]) {
                    const rows = f === outer ? [picture ? [0.8, 2] : [0.2, 0]] : [[0.25, 0], [0.75, 2]];
                    for (const [fy, row] of rows) {
                        const point = [rect.x + f * rect.width, rect.y + fy * rect.height];
                        if (onMark(point)) continue;
                        points.push(point);
                        want.push(hex(gallery.pictures[picture].colors[row + right]));
                    }
                }
            }
        });
        const seen = await pixelsOf(firefox.helper, shot, points);
        seen.forEach((rgb, i) => assert.ok(isShadeOf(rgb, want[i]),
            `face sample at ${points[i].map(Math.round)} shows ${rgb}, expected about ${want[i]}, shaded or not`));

        await runUntil(s.page, 'idle', 1);
        assert.ok(await pictureOnTop(s.page), 'the picture, not a segment, is what the pointer reaches after the turn');
        await assertShows(s.page, second, 'second picture');
        assert.deepEqual(await caption(s.page), ['tesra-head: Fields', 'tesra-para: In June']);

        // The controls, clicked as a visitor does: next turns left in the third picture's 3
        // segments; previous goes back.
        await s.page.click('.tesra-next');
        await runUntil(s.page, 'turning');
        await runFor(s.page, 300);
        assert.deepEqual(await turnState(s.page), { state: 'turning', direction: 'left', segments: 3 });
        await runUntil(s.page, 'idle', 2);
        await assertShows(s.page, third, 'third picture');
        assert.equal(await caption(s.page), null, 'a picture without texts has no caption');
        await s.page.click('.tesra-prev');
        await runUntil(s.page, 'idle', 1);
        await assertShows(s.page, second, 'second picture again');

        await s.page.close();
        assert.deepEqual(s.errors, [], 'console errors and warnings');
        const requests = requestsOf(s);
        for (const file of ['index.html', 'engine/js/tesra.js', 'data/images1/harbour.jpg', 'data/images1/roofs.jpg']) {
            assert.ok(requests.includes(s.folder + file), `${file} not among the requests seen: ${requests}`);
        }
        assert.deepEqual(requests.filter((u) => !u.startsWith(s.folder)), [], `requests outside ${s.folder}`);
    });
}

test('Firefox itself asked for nothing outside this machine', () => {
    assert.deepEqual(firefox.outside(), []);
});
