// The published gallery played in a real Chromium, checked by what a visitor sees.
//
// Environment: TESRA_PUBLISH (the tesra-publish program, required), TESRA_TEMPLATES (the
// template folder, default ../../bundle/templates), TESRA_PLAYER_WORK (scratch folder),
// TESRA_ARTIFACTS (where screenshots are kept).

import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { promisify } from 'node:util';
import { execFile } from 'node:child_process';

import { launch } from './lib/browser.mjs';
import { followClock } from './lib/clock.mjs';
import { distance, pixelsOf } from './lib/pixels.mjs';
import { publishDrawn } from './lib/publish.mjs';
import { serve } from './lib/site.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const axeSource = fs.readFileSync(path.join(here, 'node_modules/axe-core/axe.min.js'), 'utf8');
const templates = path.resolve(process.env.TESRA_TEMPLATES || path.join(here, '../../bundle/templates'));
const publisher = process.env.TESRA_PUBLISH;
if (!publisher || !fs.existsSync(publisher)) throw new Error('TESRA_PUBLISH must name the tesra-publish program');
const work = path.resolve(process.env.TESRA_PLAYER_WORK || fs.mkdtempSync(path.join(os.tmpdir(), 'tesra-player-')));
const artifacts = path.resolve(process.env.TESRA_ARTIFACTS || path.join(work, 'artifacts'));

const W = 480;
const H = 270;
const RED = '#e01010';
const BLUE = '#1030e0';
const OUTSIDE_LINK = 'https://example.invalid/shop?a=1&b=2';
// Where the page's inline configuration begins.
const CONFIG_START = '<script type="text/xml" id="tesraConfig1">';

// The main gallery: quadrant pictures, texts with markup, links, a quick autoplay that loops.
const main = {
    name: 'main',
    settings: { GalleryName: 'Summer', AutoLoop: '1', DefaultTargetLink: '' },
    script: { ImageWidth: String(W), ImageHeight: String(H), AutoPlayDelay: '1', TweenTime: '0.5',
        TweenDelay: '0.05', TweenType: 'easeOutInQuad', Segments: '5', HeadFontFamily: 'Georgia',
        HeadFontSize: '18', ParaColor: '#ffff77', HeadTextDecor: 'underline' },
    pictures: [
        { file: 'Beach.jpg', colors: ['#d02020', '#20b020', '#2040d0', '#e0c020'], title: ' Beach  at dawn',
          description: 'First line & more\nSee <a href=\'https://example.invalid/map\' onclick=\'window.__clicked=1\'>the map</a> here',
          link: OUTSIDE_LINK, target: '_blank' },
        { file: 'Hills.jpg', colors: ['#30c0c0', '#c030c0', '#f08020', '#404040'], title: 'Hills',
          description: 'Second', link: 'data/images1/beach.jpg' },
        // A link that would end a script block or a comment if the page carried it in one.
        { file: 'Town.jpg', colors: ['#f0f0f0', '#101010', '#80f080', '#8080f0'], title: 'Town',
          link: 'https://example.invalid/?q=</script><script>window.__injected=1</script><!--x-->', target: '_self' },
    ],
};

// Solid pictures, one direction and segment count per change, no looping.
const turns = {
    name: 'turns',
    settings: { GalleryName: 'Turns', AutoLoop: '0' },
    script: { ImageWidth: String(W), ImageHeight: String(H), AutoPlayDelay: '2', TweenTime: '1', TweenDelay: '0.1',
        TweenType: 'linear', Expand: '20', ZDistance: '0', DescEnabled: 'false' },
    pictures: [
        { file: 'a.jpg', colors: [RED] },
        { file: 'b.jpg', colors: [BLUE], effect: 'down', segments: 4 },
        { file: 'c.jpg', colors: [RED], effect: 'up', segments: 7 },
        { file: 'd.jpg', colors: [BLUE], effect: 'left', segments: 3 },
        { file: 'e.jpg', colors: [RED], effect: 'right', segments: 6 },
    ],
};

// Every optional look: loading logo and colour, sound, no watermark, no shadow, fading captions
// placed and coloured by their settings.
const extras = {
    name: 'extras',
    settings: { GalleryName: 'Extras', PlaySound: 'true' },
    script: { ImageWidth: String(W), ImageHeight: String(H), AutoPlayDelay: '1', TweenTime: '1', TweenType: 'linear',
        Expand: '0', RDirection: 'left', StartBackground: '0x0000ff', BackgroundColor: '#eeeeee', InnerColor: '0xff00',
        NoLogo: '1', NoShadow: '1', DescType: 'fade', DescOffset: '40', DescWidth: '300', DescHeight: '50',
        TextBackground: '0x204060', LogoFile: 'engine/logo.png', SoundFile: 'engine/sound.wav' },
    pictures: [
        { file: 'one.jpg', colors: ['#d02020', '#20b020', '#2040d0', '#e0c020'], title: 'One' },
        { file: 'two.jpg', colors: ['#30c0c0', '#c030c0', '#f08020', '#404040'], title: 'Two' },
    ],
};

// A page in a one-byte character set.
const cyrillic = {
    name: 'cyrillic',
    settings: { GalleryName: 'Cyrillic', HtmlCharset: 'windows-1251' },
    script: { ImageWidth: String(W), ImageHeight: String(H), AutoPlayDelay: '5' },
    pictures: [
        { file: 'moscow.jpg', colors: ['#d02020', '#20b020', '#2040d0', '#e0c020'], title: 'Привет, мир', description: 'Ёлка' },
        { file: 'kiev.jpg', colors: ['#30c0c0', '#c030c0', '#f08020', '#404040'], title: 'Второй' },
    ],
};

// Captions off: the pictures' texts only name them. Solid colours.
const plain = {
    name: 'plain',
    settings: { GalleryName: 'Plain' },
    script: { ImageWidth: String(W), ImageHeight: String(H), AutoPlayDelay: '1', DescEnabled: 'false' },
    pictures: [
        { file: 'red.jpg', colors: [RED], title: 'Red square', description: 'A red one' },
        { file: 'blue.jpg', colors: [BLUE], description: 'Only described' },
        { file: 'none.jpg', colors: [RED] },
    ],
};

// One picture alone, white, as a light sky is for the watermark.
const single = {
    name: 'single',
    settings: { GalleryName: 'Single' },
    script: { ImageWidth: String(W), ImageHeight: String(H), AutoPlayDelay: '1' },
    pictures: [{ file: 'only.jpg', colors: ['#ffffff'], title: 'Only' }],
};

// A short silent WAV file.
function silence() {
    const samples = 800;
    const b = Buffer.alloc(44 + samples, 0x80);
    b.write('RIFF', 0); b.writeUInt32LE(36 + samples, 4); b.write('WAVEfmt ', 8); b.writeUInt32LE(16, 16);
    b.writeUInt16LE(1, 20); b.writeUInt16LE(1, 22); b.writeUInt32LE(8000, 24); b.writeUInt32LE(8000, 28);
    b.writeUInt16LE(1, 32); b.writeUInt16LE(8, 34); b.write('data', 36); b.writeUInt32LE(samples, 40);
    return b;
}

let browser;
let server;
let pair;

// Draws the gallery's pictures, writes its project and publishes it into site/<folder>.
async function publishGallery(gallery, { folder = gallery.name, suffix = '1', keep = false } = {}) {
    await publishDrawn(browser.helper, gallery, { work, templates, publisher, folder, suffix, keep });
}

// Two galleries in one page of someone else's, each carrying its configuration in a script
// element, as a gallery inserted into an existing page does.
async function publishPair() {
    const dir = path.join(work, 'site', 'pair');
    await publishGallery({ ...main }, { folder: 'pair', suffix: '1' });
    fs.renameSync(path.join(dir, 'index.html'), path.join(dir, 'index1.html'));
    await publishGallery({ ...turns }, { folder: 'pair', suffix: '2', keep: true });
    const page = fs.readFileSync(path.join(dir, 'index.html'), 'utf8');
    const galleries = [1, 2].map((n) => {
        const published = n === 2 ? page : fs.readFileSync(path.join(dir, 'index1.html'), 'utf8');
        const element = /<div id="tesra\d+"[\s\S]*?<\/noscript>\s*<\/div>/.exec(published)[0];
        const config = fs.readFileSync(path.join(dir, `engine/tesraXML${n}.xml`), 'utf8').replace(/^<\?xml[^>]*>\s*/, '');
        return `${element}\n<script type="text/xml" id="tesraConfig${n}">\n${config}</script>`;
    });
    fs.writeFileSync(path.join(dir, 'two.html'), ['<!DOCTYPE html>', '<html lang="en">', '<head>',
        '<meta charset="UTF-8">', '<title>Two galleries</title>',
        '<link rel="stylesheet" href="engine/css/tesra.css">', '<link rel="stylesheet" href="engine/tesraCSS1.css">',
        '<link rel="stylesheet" href="engine/tesraCSS2.css">', '<script src="engine/js/tesra.js"></script>', '</head>',
        '<body>', '<p>Before the galleries.</p>', galleries[0], '<p>Between them.</p>', galleries[1],
        '<p>After them.</p>', '</body>', '</html>', ''].join('\n'));
    return { name: 'pair', out: dir, page: 'two.html' };
}

before(async () => {
    fs.mkdirSync(artifacts, { recursive: true });
    browser = await launch();
    await publishGallery(main);
    await publishGallery(turns);
    pair = await publishPair();
    const logo = path.join(work, 'logo.png');
    fs.writeFileSync(logo, Buffer.from(await browser.helper.evaluate(() => {
        const c = document.createElement('canvas');
        c.width = 64; c.height = 32;
        c.getContext('2d').fillRect(0, 0, 64, 32);
        return c.toDataURL('image/png').split(',')[1];
    }), 'base64'));
    fs.writeFileSync(path.join(work, 'sound.wav'), silence());
    extras.settings.LogoFilePath = logo;
    extras.settings.SoundFilePath = path.join(work, 'sound.wav');
    await publishGallery(extras);
    await publishGallery(cyrillic);
    await publishGallery(plain);
    await publishGallery(single);
    const cyr = fs.readFileSync(path.join(cyrillic.out, 'index.html'));
    fs.writeFileSync(path.join(cyrillic.out, 'noinline.html'), cyr.subarray(0, cyr.indexOf(CONFIG_START)));
    // The same page without its inline configuration, as a page must do without it.
    const page = fs.readFileSync(path.join(main.out, 'index.html'), 'utf8');
    fs.writeFileSync(path.join(main.out, 'noinline.html'), page.slice(0, page.indexOf(CONFIG_START)));
    server = await serve(path.join(work, 'site'));
    // Links leaving the gallery are answered here, so that following them proves the target
    // without reaching the network.
    await browser.context.route('https://example.invalid/**', (route) =>
        route.fulfill({ contentType: 'text/html', body: '<!DOCTYPE html><title>outside</title>' }));
});

after(async () => {
    await browser?.close();
    await server?.close();
});

function pageUrl(gallery, origin) {
    const page = gallery.page || 'index.html';
    return origin === 'file'
        ? pathToFileURL(path.join(gallery.out, page)).href
        : `${server.base}/${path.basename(gallery.out)}/${page}`;
}

// Opens a published page and watches it: console errors, page errors and every request.
// The page's clock stands still: only runFor and runUntil move the player's time on.
async function open(gallery, origin, { reducedMotion = 'no-preference', viewport, page: name, prepare, wait = true } = {}) {
    const page = await browser.context.newPage();
    if (viewport) await page.setViewportSize(viewport);
    await page.emulateMedia({ reducedMotion });
    const session = { page, errors: [], requests: [], url: pageUrl(name ? { ...gallery, page: name } : gallery, origin) };
    session.folder = session.url.slice(0, session.url.lastIndexOf('/') + 1);
    page.on('console', (m) => { if (m.type() === 'error' || m.type() === 'warning') session.errors.push(m.text()); });
    page.on('pageerror', (e) => session.errors.push(String(e)));
    page.on('request', (r) => session.requests.push(r.url()));
    await page.clock.install({ time: 0 });
    await page.addInitScript(followClock);
    await page.clock.pauseAt(1000);
    if (prepare) await prepare(page);
    await page.goto(session.url, { waitUntil: wait ? 'load' : 'domcontentloaded' });
    if (wait) await waitFor(page, 'idle', 0);
    return session;
}

// Checks what every visit must hold, then closes the page.
async function finish(session) {
    const { page, errors, requests, folder } = session;
    await page.close();
    assert.deepEqual(errors, [], 'console errors and warnings');
    assert.ok(requests.some((u) => u.includes('/data/images1/')), `requests seen: ${requests}`);
    const outside = requests.filter((u) => !u.startsWith(folder));
    assert.deepEqual(outside, [], `requests outside ${folder}`);
}

// Waits until every gallery element of the page is in the state (and shows the picture).
async function waitFor(page, state, index, gallery = 'div[id^="tesra"]', timeout = 10000) {
    await page.waitForFunction(([state, index, gallery]) => {
        const all = [...document.querySelectorAll(gallery)];
        return all.length > 0 && all.every((g) =>
            g.dataset.tesraState === state && (index === undefined || g.dataset.tesraIndex === String(index)));
    }, [state, index, gallery], { timeout, polling: 20 });
}

// Advances the page's clock a frame at a time until the gallery reaches a state; returns the
// time that took.
async function runUntil(page, state, index, gallery = '.tesra-gallery', limitMs = 20000) {
    for (let spent = 0; spent <= limitMs; spent += 16) {
        const now = await page.evaluate((gallery) => {
            const g = document.querySelector(gallery);
            return [g.dataset.tesraState, g.dataset.tesraIndex];
        }, gallery);
        if (now[0] === state && (index === undefined || now[1] === String(index))) return spent;
        await page.clock.runFor(16);
    }
    throw new Error(`gallery did not reach ${state} ${index ?? ''}`);
}

const player = (page, fn, arg) => page.evaluate(fn, arg);

// Starts recording every value the gallery's attribute takes; the returned function reads them.
async function record(page, attribute) {
    await page.evaluate((attribute) => {
        const g = document.querySelector('.tesra-gallery');
        window.recorded = [];
        new MutationObserver(() => window.recorded.push(g.getAttribute(attribute)))
            .observe(g, { attributes: true, attributeFilter: [attribute] });
    }, attribute);
    return () => page.evaluate(() => window.recorded);
}

// Compares the shown picture with the published JPEG at points inside the four quadrants,
// away from the caption at the bottom and the watermark at the top right.
async function assertShows(page, jpeg, label, picture = '.tesra-picture') {
    const box = await page.locator(picture).boundingBox();
    assert.ok(Math.abs(box.width - W) < 1 && Math.abs(box.height - H) < 1, `picture box ${box.width}x${box.height}`);
    const points = [[0.1, 0.1], [0.4, 0.3], [0.6, 0.15], [0.55, 0.4], [0.1, 0.6], [0.4, 0.55], [0.6, 0.6], [0.9, 0.6]]
        .map(([fx, fy]) => [fx * W, fy * H]);
    const shot = await page.screenshot();
    const seen = await pixelsOf(browser.helper, shot, points.map(([x, y]) => [box.x + x, box.y + y]));
    const want = await pixelsOf(browser.helper, fs.readFileSync(jpeg), points);
    seen.forEach((rgb, i) => assert.ok(distance(rgb, want[i]) <= 12,
        `${label}: pixel ${points[i]} is ${rgb}, the published picture has ${want[i]}`));
}

describe('published folder', () => {
    test('has the page, engine files, configuration, style, shadow and pictures', () => {
        for (const file of ['index.html', 'engine/js/tesra.js', 'engine/css/tesra.css', 'engine/tesraXML1.xml',
            'engine/tesraCSS1.css', 'engine/images/shadow.png', 'data/images1/beach.jpg',
            'data/images1/hills.jpg', 'data/images1/town.jpg']) {
            assert.ok(fs.existsSync(path.join(main.out, file)), file);
        }
    });

    test('carries in the page the same configuration as the configuration file', () => {
        const page = fs.readFileSync(path.join(main.out, 'index.html'), 'utf8');
        const file = fs.readFileSync(path.join(main.out, 'engine/tesraXML1.xml'), 'utf8');
        const start = page.indexOf(CONFIG_START) + CONFIG_START.length;
        const inline = page.slice(start, page.indexOf('</script>', start));
        const config = file.slice(file.indexOf('<tesra version'));
        assert.ok(config.includes('<Image Filename="beach.jpg">'), 'records in the file');
        assert.equal(inline.trim().replace(/\r\n/g, '\n'), config.trim().replace(/\r\n/g, '\n'));
        // A project without logo or sound has no value for these; the player reads them as unset.
        const left = [...config.matchAll(/\$([A-Za-z]+)\$/g)].map((m) => m[1]);
        assert.deepEqual(left.filter((name) => !['LogoFile', 'SoundFile'].includes(name)), [], 'placeholders left');
    });

    test('keeps the gallery element the insert-into-page dialog looks for', () => {
        const page = fs.readFileSync(path.join(main.out, 'index.html'), 'utf8');
        const start = page.indexOf('<div id="tesra1" style="width:720px;height:397px;');
        assert.ok(start > 0, 'gallery element with its size');
        const script = page.slice(page.indexOf('<script>', start), page.indexOf('</script>', start));
        assert.match(script, /<div class="tesra-stage"[^']*<img src="data\/images1\/beach\.jpg"/, 'the div the script writes');
        assert.match(page.slice(start), /^[^]*?<noscript><img src="data\/images1\/beach\.jpg" alt=""><\/noscript>\s*<\/div>/);
    });

    test('shows the first picture in a browser without script', async () => {
        const page = await browser.context.newPage();
        const cdp = await browser.context.newCDPSession(page);
        await cdp.send('Emulation.setScriptExecutionDisabled', { value: true });
        await page.goto(pageUrl(main, 'file'));
        await assertShows(page, main.published[0], 'without script', 'noscript img');
        await page.close();
    });

    test('is a page HTML checkers accept, the configuration in a script element', async () => {
        for (const gallery of [main, cyrillic]) {
            const file = path.join(gallery.out, 'index.html');
            assert.ok(fs.readFileSync(file, 'latin1').includes(CONFIG_START), `${gallery.name}: configuration element`);
            // tidy exits with 2 when it finds errors, 1 for warnings only.
            const result = await promisify(execFile)('tidy', ['-q', '-e', file]).then(
                (done) => ({ status: 0, output: done.stderr }), (failed) => ({ status: failed.code, output: failed.stderr }));
            assert.ok(result.status !== 2 && !/Error:/.test(result.output), `${gallery.name}: ${result.output}`);
        }
    });

    test('refers only to files that were published', () => {
        const refs = [];
        const page = fs.readFileSync(path.join(main.out, 'index.html'), 'utf8');
        for (const m of page.split(CONFIG_START)[0].matchAll(/(?:src|href)="([^"]+)"/g)) {
            if (!/^https?:/.test(m[1])) refs.push(path.join(main.out, m[1]));
        }
        const css = path.join(main.out, 'engine/tesraCSS1.css');
        for (const m of fs.readFileSync(css, 'utf8').matchAll(/url\("([^"$]+)"\)/g)) refs.push(path.join(path.dirname(css), m[1]));
        assert.ok(refs.length >= 5, `references found: ${refs}`);
        for (const ref of refs) assert.ok(fs.existsSync(ref), `missing ${ref}`);
    });
});

for (const origin of ['file', 'http']) {
    describe(`the main gallery opened from ${origin}`, () => {
        test('shows the first picture, then the second after the delay and the turn', async () => {
            const s = await open(main, origin);
            const states = await record(s.page, 'data-tesra-state');
            await assertShows(s.page, main.published[0], 'first picture');
            // Only the first picture and the one after it are fetched up front.
            const pictures = () => s.requests.filter((u) => u.includes('/data/images1/'));
            while (!pictures().some((u) => u.endsWith('/hills.jpg'))) await new Promise((r) => setTimeout(r, 20));
            assert.ok(!pictures().some((u) => u.endsWith('/town.jpg')), `fetched early: ${pictures()}`);
            // Nothing moves before the delay of one second; then a turn of 0.5 s plus 4 x 0.05 s.
            await s.page.clock.runFor(950);
            assert.deepEqual(await states(), []);
            const took = await runUntil(s.page, 'idle', 1);
            assert.ok(took >= 600 && took < 1500, `the change took ${took} ms`);
            assert.ok((await states()).includes('turning'), 'the change was a turn');
            await assertShows(s.page, main.published[1], 'second picture');
            await finish(s);
        });

        test('shows captions with their texts, fonts and live links; watermark and shadow', async () => {
            const s = await open(main, origin);
            const caption = await s.page.evaluate(() => {
                const style = (e) => {
                    const c = getComputedStyle(e);
                    return { family: c.fontFamily, size: c.fontSize, weight: c.fontWeight, color: c.color,
                        decoration: c.textDecorationLine };
                };
                const box = document.querySelector('.tesra-caption');
                const anchor = box.querySelector('a');
                return {
                    heads: [...box.querySelectorAll('.tesra-head')].map((e) => e.textContent),
                    paras: [...box.querySelectorAll('.tesra-para')].map((e) => e.textContent),
                    head: style(box.querySelector('.tesra-head')),
                    para: style(box.querySelector('.tesra-para')),
                    link: { href: anchor.href, onclick: anchor.getAttribute('onclick'), color: getComputedStyle(anchor).color },
                    background: getComputedStyle(box).backgroundColor,
                    live: box.getAttribute('aria-live'),
                    alt: document.querySelector('.tesra-picture').alt,
                    watermark: [...document.querySelectorAll('.tesra-watermark')].map((a) => [a.textContent, a.href, a.target]),
                    shadow: getComputedStyle(document.querySelector('.tesra-shadow')).borderImageSource,
                };
            });
            // Spaces next to markup arrive as the hard-space marker and show as non-breaking.
            assert.deepEqual(caption.heads, ['\u00A0Beach  at dawn']);
            assert.deepEqual(caption.paras, ['First line & more', 'See\u00A0the map\u00A0here']);
            assert.equal(caption.alt, 'Beach  at dawn');
            assert.deepEqual(caption.head, { family: 'Georgia, sans-serif', size: '18px', weight: '700',
                color: 'rgb(255, 255, 255)', decoration: 'underline' });
            assert.deepEqual(caption.para, { family: 'Tahoma, sans-serif', size: '12px', weight: '400',
                color: 'rgb(255, 255, 119)', decoration: 'none' });
            assert.deepEqual(caption.link, { href: 'https://example.invalid/map', onclick: null, color: 'rgb(170, 210, 255)' });
            assert.equal(caption.background, 'rgb(51, 51, 51)');
            assert.equal(caption.live, 'off', 'autoplay runs');
            assert.deepEqual(caption.watermark, [['tesra.org', 'http://tesra.org/', '_blank']]);
            assert.match(caption.shadow, /engine\/images\/shadow\.png"\)$/);
            await finish(s);
        });

        test('opens a picture\'s link in its target', async () => {
            const s = await open(main, origin);
            // Target _blank: a new window with the link exactly as written, "&" included.
            const [popup] = await Promise.all([s.page.waitForEvent('popup'), s.page.locator('.tesra-link').click()]);
            await popup.waitForLoadState();
            assert.equal(popup.url(), OUTSIDE_LINK);
            await popup.close();
            // No target: the gallery's own window follows the link.
            await s.page.locator('.tesra-next').click();
            await runUntil(s.page, 'idle', 1);
            assert.equal(await s.page.locator('.tesra-link').getAttribute('target'), null);
            await Promise.all([s.page.waitForURL(/beach\.jpg$/), s.page.locator('.tesra-link').click()]);
            assert.equal(s.page.url(), `${s.folder}data/images1/beach.jpg`);
            await finish(s);
        });
    });
}

describe('turns', () => {
    let s;
    before(async () => {
        s = await open(turns, 'http');
        await player(s.page, () => tesra.players['1'].pause());
    });
    after(async () => finish(s));

    // Each change turns around the axis of the incoming picture's direction; half-way through
    // the first segment's turn the incoming picture shows on the side the turn comes from.
    const cases = [
        { to: 1, direction: 'down', segments: 4, incoming: 'top' },
        { to: 2, direction: 'up', segments: 7, incoming: 'bottom' },
        { to: 3, direction: 'left', segments: 3, incoming: 'right' },
        { to: 4, direction: 'right', segments: 6, incoming: 'left' },
    ];
    for (const c of cases) {
        test(`${c.direction}: ${c.segments} segments, the incoming picture enters at the ${c.incoming}`, async () => {
            await player(s.page, () => tesra.players['1'].next());
            await runUntil(s.page, 'turning');
            // Half-way through the middle segment's turn (1 s each, 0.1 s apart).
            const middle = Math.floor(c.segments / 2);
            await s.page.clock.runFor(500 + middle * 100);
            const state = await s.page.evaluate((middle) => {
                const prisms = [...document.querySelectorAll('.tesra-prism')];
                const centre = (e) => {
                    const r = e.getBoundingClientRect();
                    return [r.x + r.width / 2, r.y + r.height / 2];
                };
                return { count: prisms.length, direction: document.querySelector('.tesra-gallery').dataset.tesraDirection,
                    next: centre(prisms[middle].querySelector('.tesra-incoming')),
                    current: centre(prisms[middle].querySelector('.tesra-outgoing')) };
            }, middle);
            assert.equal(state.count, c.segments);
            assert.equal(state.direction, c.direction);
            // Where the incoming face is, seen from the outgoing one.
            const [dx, dy] = [state.next[0] - state.current[0], state.next[1] - state.current[1]];
            const side = Math.abs(dx) > Math.abs(dy) ? (dx < 0 ? 'left' : 'right') : (dy < 0 ? 'top' : 'bottom');
            assert.equal(side, c.incoming, `incoming face at ${state.next}, outgoing at ${state.current}`);
            // And both faces are visible there, each showing its own picture.
            const shot = await s.page.screenshot();
            if (c.to === 1) fs.writeFileSync(path.join(artifacts, 'player-midturn.png'), shot);
            if (process.env.TESRA_DEBUG_SHOTS) fs.writeFileSync(path.join(artifacts, `turn-${c.direction}.png`), shot);
            const [incoming, outgoing] = await pixelsOf(browser.helper, shot, [state.next, state.current]);
            const newColor = c.to % 2 ? [0x10, 0x30, 0xe0] : [0xe0, 0x10, 0x10];
            const oldColor = c.to % 2 ? [0xe0, 0x10, 0x10] : [0x10, 0x30, 0xe0];
            assert.ok(distance(incoming, newColor) <= 40, `incoming face shows ${incoming}, the new picture is ${newColor}`);
            assert.ok(distance(outgoing, oldColor) <= 40, `outgoing face shows ${outgoing}, the old picture is ${oldColor}`);
            await runUntil(s.page, 'idle', c.to);
            // The picture itself is shown again, on top of the segments waiting for the next turn.
            assert.ok(await s.page.evaluate(() => {
                const p = document.querySelector('.tesra-picture');
                const r = p.getBoundingClientRect();
                return getComputedStyle(p).visibility === 'visible'
                    && document.elementFromPoint(r.x + r.width / 2, r.y + r.height / 2) === p;
            }), 'the picture is on top after the turn');
        });
    }

    test('stops at the last picture when looping is off', async () => {
        await player(s.page, () => tesra.players['1'].prev());
        await runUntil(s.page, 'idle', 3);
        const indices = await record(s.page, 'data-tesra-index');
        await player(s.page, () => tesra.players['1'].play());
        await s.page.clock.runFor(15000);
        // The last picture is shown once the browser has decoded it, which takes real time.
        await waitFor(s.page, 'idle', 4);
        assert.deepEqual(await indices(), ['4'], 'autoplay went on to the last picture only');
        assert.equal(await s.page.locator('.tesra-next').isDisabled(), true);
        await s.page.locator('.tesra-gallery').focus();
        await s.page.keyboard.press('ArrowRight');
        await player(s.page, () => tesra.players['1'].next());
        await s.page.clock.runFor(3000);
        assert.equal(await s.page.locator('.tesra-gallery').getAttribute('data-tesra-index'), '4');
        assert.equal(await s.page.locator('.tesra-gallery').getAttribute('data-tesra-state'), 'idle');
    });
});

describe('controls', () => {
    test('previous, next and pause buttons, keyboard, and looping back to the first picture', async () => {
        const s = await open(main, 'http');
        const index = () => s.page.locator('.tesra-gallery').getAttribute('data-tesra-index');
        await s.page.locator('.tesra-next').click();
        await runUntil(s.page, 'idle', 1);
        await s.page.locator('.tesra-prev').click();
        await runUntil(s.page, 'idle', 0);
        // Looping: previous from the first picture is the last one.
        await s.page.locator('.tesra-prev').click();
        await runUntil(s.page, 'idle', 2);

        // Paused by the button: time passes, the picture stays.
        await s.page.locator('.tesra-toggle').click();
        assert.equal(await s.page.locator('.tesra-toggle').getAttribute('aria-label'), 'Play');
        await s.page.mouse.move(0, 0);
        await s.page.locator('.tesra-toggle').blur();
        await s.page.clock.runFor(5000);
        assert.equal(await index(), '2');
        assert.equal(await s.page.locator('.tesra-gallery').getAttribute('data-tesra-paused'), 'user');

        // Keyboard on the focused gallery: right goes on (looping to the first), space resumes.
        await s.page.locator('.tesra-gallery').focus();
        await s.page.keyboard.press('ArrowRight');
        await runUntil(s.page, 'idle', 0);
        await s.page.keyboard.press('ArrowLeft');
        await runUntil(s.page, 'idle', 2);
        // Space asks to play: it does so although the gallery keeps the focus.
        await s.page.keyboard.press('Space');
        assert.equal(await s.page.locator('.tesra-toggle').getAttribute('aria-label'), 'Pause');
        assert.equal(await s.page.locator('.tesra-gallery').getAttribute('data-tesra-paused'), '');
        const indices = await record(s.page, 'data-tesra-index');
        await runUntil(s.page, 'idle', 1);
        assert.deepEqual(await indices(), ['0', '1'], 'autoplay loops from the last picture to the first');

        // A swipe to the left over the picture goes on, to the right goes back; neither follows
        // the picture's link.
        const swipe = (from, to) => s.page.evaluate(([from, to]) => {
            const view = document.querySelector('.tesra-view');
            const r = view.getBoundingClientRect();
            const at = (x, type) => view.dispatchEvent(new PointerEvent(type, { bubbles: true, pointerType: 'touch',
                clientX: r.left + x * r.width, clientY: r.top + r.height / 2 }));
            at(from, 'pointerdown');
            at(to, 'pointerup');
            document.querySelector('.tesra-link').dispatchEvent(new MouseEvent('click', { bubbles: true, cancelable: true }));
        }, [from, to]);
        await swipe(0.8, 0.2);
        await runUntil(s.page, 'idle', 2);
        await swipe(0.2, 0.8);
        await runUntil(s.page, 'idle', 1);
        assert.ok(s.page.url().endsWith('/index.html'), s.page.url());

        // The pointer over the gallery pauses it too.
        await s.page.locator('.tesra-view').hover();
        assert.match(await s.page.locator('.tesra-gallery').getAttribute('data-tesra-paused'), /pointer/);
        await s.page.clock.runFor(5000);
        assert.equal(await index(), '1');
        await finish(s);
    });
});

describe('the pause toggle shows the state the show is in', () => {
    const look = (page) => page.evaluate(() => {
        const toggle = document.querySelector('.tesra-toggle');
        return { paused: document.querySelector('.tesra-gallery').dataset.tesraPaused,
            label: toggle.getAttribute('aria-label'), title: toggle.title, pressed: toggle.getAttribute('aria-pressed') };
    });

    test('a mouse click leaves the show playing once the pointer leaves', async () => {
        const s = await open(main, 'http');
        await s.page.locator('.tesra-next').click();
        await runUntil(s.page, 'idle', 1);
        await s.page.mouse.move(0, 0);
        assert.deepEqual(await look(s.page), { paused: '', label: 'Pause', title: 'Pause', pressed: null });
        // The clicked button still has the focus, and autoplay goes on.
        assert.equal(await s.page.evaluate(() => document.activeElement.className), 'tesra-button tesra-next');
        await s.page.clock.runFor(1000);
        await runUntil(s.page, 'idle', 2);
        await finish(s);
    });

    test('keyboard focus stops it, shown as such, until the visitor plays it', async () => {
        const s = await open(main, 'http');
        await s.page.keyboard.press('Tab');
        assert.equal(await s.page.evaluate(() => document.activeElement.className), 'tesra-gallery tesra-g1');
        assert.deepEqual(await look(s.page), { paused: 'focus', label: 'Play', title: 'Play', pressed: null });
        await s.page.clock.runFor(5000);
        assert.equal(await s.page.locator('.tesra-gallery').getAttribute('data-tesra-index'), '0');
        // Tab to the toggle and play: autoplay runs while focus moves on between the controls.
        for (let i = 0; i < 10 && !await s.page.evaluate(() => document.activeElement.matches('.tesra-toggle')); i++) {
            await s.page.keyboard.press('Tab');
        }
        assert.equal(await s.page.evaluate(() => document.activeElement.className), 'tesra-button tesra-toggle');
        await s.page.keyboard.press('Enter');
        await s.page.keyboard.press('Tab');
        assert.deepEqual(await look(s.page), { paused: '', label: 'Pause', title: 'Pause', pressed: null });
        await s.page.clock.runFor(1000);
        await runUntil(s.page, 'idle', 1);
        // Pausing from the keyboard stays paused after focus leaves.
        await s.page.keyboard.press('Shift+Tab');
        await s.page.keyboard.press('Enter');
        await s.page.evaluate(() => document.activeElement.blur());
        assert.deepEqual(await look(s.page), { paused: 'user', label: 'Play', title: 'Play', pressed: null });
        await finish(s);
    });
});

describe('screen readers and reduced motion', () => {
    const live = (page) => page.locator('.tesra-caption').getAttribute('aria-live');

    test('the caption is announced only while the show stands still or the visitor changes pictures', async () => {
        const s = await open(main, 'http');
        const steps = [
            ['autoplay', async () => { await s.page.clock.runFor(1000); await runUntil(s.page, 'idle', 1); }, 'off'],
            ['the visitor goes on', async () => {
                await player(s.page, () => tesra.players['1'].next());
                await runUntil(s.page, 'idle', 2);
            }, 'polite'],
            ['autoplay again', async () => { await s.page.clock.runFor(1000); await runUntil(s.page, 'idle', 0); }, 'off'],
            ['paused', () => player(s.page, () => tesra.players['1'].pause()), 'polite'],
            ['playing again', () => player(s.page, () => tesra.players['1'].play()), 'off'],
        ];
        for (const [what, act, want] of steps) {
            await act();
            assert.equal(await live(s.page), want, what);
        }
        await finish(s);
    });

    test('with captions off the picture\'s title, else its description, is its alternative text', async () => {
        const s = await open(plain, 'http');
        const alts = [];
        for (const i of [0, 1, 2]) {
            if (i) {
                await player(s.page, () => tesra.players['1'].next());
                await runUntil(s.page, 'idle', i);
            }
            alts.push(await s.page.evaluate(() => [document.querySelector('.tesra-picture').alt,
                document.querySelector('.tesra-caption').hidden]));
        }
        assert.deepEqual(alts, [['Red square', true], ['Only described', true], ['', true]]);
        await finish(s);
    });

    test('slides say where they are; Home and End go to the first and the last', async () => {
        const s = await open(main, 'http');
        const view = () => s.page.evaluate(() => {
            const v = document.querySelector('.tesra-view');
            return [v.getAttribute('role'), v.getAttribute('aria-roledescription'), v.getAttribute('aria-label')];
        });
        assert.deepEqual(await view(), ['group', 'slide', '1 of 3']);
        await s.page.locator('.tesra-gallery').focus();
        await s.page.keyboard.press('End');
        await runUntil(s.page, 'idle', 2);
        assert.deepEqual(await view(), ['group', 'slide', '3 of 3']);
        await s.page.keyboard.press('Home');
        await runUntil(s.page, 'idle', 0);
        assert.deepEqual(await view(), ['group', 'slide', '1 of 3']);
        await finish(s);
    });

    // axe-core over the player's own markup, playing, stopped, and for a lone picture.
    for (const [gallery, label, prepare] of [
        [main, 'playing', null],
        [main, 'stopped by keyboard focus', (page) => page.keyboard.press('Tab')],
        [plain, 'captions off', null],
        [single, 'one picture', null],
    ]) {
        test(`axe-core finds no violation in the gallery (${gallery.name}, ${label})`, async () => {
            const s = await open(gallery, 'http');
            if (prepare) await prepare(s.page);
            await s.page.addScriptTag({ content: axeSource });
            // axe waits on timers, and the page's clock only moves when told to.
            await s.page.evaluate(() => { axe.run('.tesra-gallery').then((r) => { window.axeFound = r.violations; }); });
            for (let i = 0; i < 200 && !await s.page.evaluate(() => !!window.axeFound); i++) await s.page.clock.runFor(50);
            const violations = await s.page.evaluate(() => window.axeFound
                .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`));
            assert.deepEqual(violations, []);
            await finish(s);
        });
    }

    test('the watermark reads at 4.5:1 or better over a white picture', async () => {
        const s = await open(single, 'http');
        const mark = await s.page.evaluate(() => {
            const a = document.querySelector('.tesra-watermark');
            const r = a.getBoundingClientRect();
            return { x: r.x, y: r.y + r.height / 2, color: getComputedStyle(a).color };
        });
        // The text's own colour against what is behind it, sampled beside the first letter.
        const [backing] = await pixelsOf(browser.helper, await s.page.screenshot(), [[mark.x + 2, mark.y]]);
        const text = mark.color.match(/[\d.]+/g).map(Number);
        assert.ok(text.length === 3 || text[3] === 1, `text colour ${mark.color} is not opaque`);
        const luminance = (rgb) => {
            const [r, g, b] = rgb.slice(0, 3).map((v) => {
                const c = v / 255;
                return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
            });
            return 0.2126 * r + 0.7152 * g + 0.0722 * b;
        };
        const [hi, lo] = [luminance(text), luminance(backing)].sort((a, b) => b - a);
        const ratio = (hi + 0.05) / (lo + 0.05);
        assert.ok(ratio >= 4.5, `contrast ${ratio.toFixed(2)}:1, text ${mark.color} on ${backing}`);
        await finish(s);
    });

    test('a single picture has no play or pause button', async () => {
        const s = await open(single, 'http');
        assert.deepEqual(await s.page.evaluate(() => [document.querySelectorAll('.tesra-toggle').length,
            document.querySelector('.tesra-view').getAttribute('aria-label')]), [0, '1 of 1']);
        await finish(s);
    });

    test('with reduced motion the show starts only when the visitor plays it', async () => {
        const s = await open(main, 'http', { reducedMotion: 'reduce' });
        const toggle = s.page.locator('.tesra-toggle');
        assert.equal(await toggle.getAttribute('aria-label'), 'Play');
        await s.page.clock.runFor(5000);
        assert.equal(await s.page.locator('.tesra-gallery').getAttribute('data-tesra-index'), '0');
        await toggle.click();
        await s.page.mouse.move(0, 0);
        assert.equal(await toggle.getAttribute('aria-label'), 'Pause');
        const states = await record(s.page, 'data-tesra-state');
        await s.page.clock.runFor(1000);
        await runUntil(s.page, 'idle', 1);
        assert.ok((await states()).includes('fading') && !(await states()).includes('turning'), `states ${await states()}`);
        await finish(s);
    });
});

describe('a slow picture', () => {
    test('shows the loading display only when the next picture keeps the visitor waiting', async () => {
        let release;
        const held = new Promise((resolve) => { release = resolve; });
        const s = await open(main, 'http', {
            prepare: (page) => page.route('**/data/images1/town.jpg', async (route) => { await held; await route.continue(); }),
        });
        const shown = () => s.page.locator('.tesra-loading').isVisible();
        await s.page.evaluate(() => {
            window.loadingShown = 0;
            const loading = document.querySelector('.tesra-loading');
            new MutationObserver(() => { if (!loading.hidden) window.loadingShown++; })
                .observe(loading, { attributes: true, attributeFilter: ['hidden'] });
        });
        // The second picture was fetched ahead: its change starts at once, with no display.
        await player(s.page, () => tesra.players['1'].next());
        await runUntil(s.page, 'idle', 1);
        assert.equal(await s.page.evaluate(() => window.loadingShown), 0, 'display shown for a picture at hand');
        // The third is held back: nothing at first, the display after a moment, gone once it arrives.
        await player(s.page, () => tesra.players['1'].next());
        assert.equal(await s.page.locator('.tesra-gallery').getAttribute('data-tesra-state'), 'waiting');
        await s.page.clock.runFor(100);
        assert.equal(await shown(), false, 'shown at once');
        await s.page.clock.runFor(500);
        assert.equal(await shown(), true, 'not shown while waiting');
        release();
        await runUntil(s.page, 'turning');
        assert.equal(await shown(), false, 'still shown during the turn');
        await runUntil(s.page, 'idle', 2);
        await finish(s);
    });
});

describe('script interface', () => {
    // Listeners added to the page's own objects (document, window, the gallery element) from before
    // the player's script runs until window.__tracking is cleared (the test's and the driver's own
    // come later), and whether they were removed again.
    const countListeners = () => {
        const live = new Map();
        // Of the window, only what the player could want of it: the driver listens there too.
        const key = (target, type) => (target === document ? 'document' : target === window ? (type === 'resize' ? 'window' : null)
            : target instanceof Element && /^tesra\d/.test(target.id) ? 'gallery' : null);
        const add = EventTarget.prototype.addEventListener;
        const remove = EventTarget.prototype.removeEventListener;
        EventTarget.prototype.addEventListener = function (type, fn, options) {
            const k = key(this, type);
            const capture = typeof options === 'boolean' ? options : !!options?.capture;
            if (k && window.__tracking && !options?.once) live.set(`${k} ${type} ${capture}`, [...(live.get(`${k} ${type} ${capture}`) || []), fn]);
            return add.call(this, type, fn, options);
        };
        EventTarget.prototype.removeEventListener = function (type, fn, options) {
            const k = key(this, type);
            const capture = typeof options === 'boolean' ? options : !!options?.capture;
            const list = live.get(`${k} ${type} ${capture}`);
            if (list) live.set(`${k} ${type} ${capture}`, list.filter((f) => f !== fn));
            return remove.call(this, type, fn, options);
        };
        window.__tracking = true;
        window.__listeners = () => [...live].filter(([, list]) => list.length).map(([k, list]) => `${k} x${list.length}`);
    };

    test('goTo, play, pause and a change event; destroy() leaves nothing running behind', async () => {
        const s = await open(extras, 'http', { prepare: (page) => page.addInitScript(countListeners) });
        const { page } = s;
        await page.evaluate(() => {
            window.__tracking = false;
            window.__changes = [];
            document.addEventListener('tesra-change', (e) => window.__changes.push(e.detail));
            window.__player = tesra.players['1'];
        });
        assert.ok((await page.evaluate(() => window.__listeners())).length > 0, 'the player listens to the page');
        await page.evaluate(() => window.__player.pause());
        assert.equal(await page.locator('.tesra-gallery').getAttribute('data-tesra-paused'), 'user');
        await page.evaluate(() => window.__player.goTo(1));
        await runUntil(page, 'idle', 1);
        await page.evaluate(() => window.__player.play());
        assert.equal(await page.locator('.tesra-gallery').getAttribute('data-tesra-paused'), '');
        await runUntil(page, 'idle', 0);
        assert.deepEqual(await page.evaluate(() => window.__changes), [{ index: 1, count: 2 }, { index: 0, count: 2 }]);

        // Destroyed mid-turn, with the sound started by a click.
        await page.mouse.click(5, 5);
        await runUntil(page, 'turning');
        const requestsBefore = s.requests.length;
        const left = await page.evaluate(() => {
            const p = window.__player;
            p.destroy();
            const g = document.getElementById('tesra1');
            window.__mutations = 0;
            new MutationObserver(() => { window.__mutations++; })
                .observe(g, { attributes: true, childList: true, subtree: true });
            return { listeners: window.__listeners(), animations: document.getAnimations().length,
                loads: Object.keys(p.loads).length, inPlayers: '1' in tesra.players,
                elements: g.querySelectorAll('.tesra-frame, .tesra-prism').length,
                attributes: g.getAttributeNames().filter((n) => n.startsWith('data-tesra') || n === 'role') };
        });
        assert.deepEqual(left, { listeners: [], animations: 0, loads: 0, inPlayers: false, elements: 0, attributes: [] });
        // Nothing of it runs later: no timer, no frame, no key or visibility handling.
        await page.keyboard.press('ArrowRight');
        await page.clock.runFor(20000);
        assert.equal(await page.evaluate(() => window.__mutations), 0, 'the gallery element changed after destroy()');
        assert.deepEqual(s.requests.slice(requestsBefore), [], 'requests after destroy()');
        await finish(s);
    });
});

describe('easing curves', () => {
    test('all 41 names, each from 0 to 1; out-in curves pass through the middle', async () => {
        const families = ['Quad', 'Cubic', 'Quart', 'Quint', 'Sine', 'Expo', 'Circ', 'Elastic', 'Back', 'Bounce'];
        const names = ['linear', ...families.flatMap((f) => ['easeIn', 'easeOut', 'easeInOut', 'easeOutIn'].map((p) => p + f))];
        const s = await open(main, 'file');
        const values = await s.page.evaluate((names) => names.map((n) => {
            const f = tesra.easing[n];
            return f ? [f(0), f(0.5), f(1)] : null;
        }), names);
        assert.equal(await s.page.evaluate(() => Object.keys(tesra.easing).length), 41);
        names.forEach((name, i) => {
            assert.ok(values[i], `${name} missing`);
            const [start, middle, end] = values[i];
            assert.ok(Math.abs(start) < 1e-3 && Math.abs(end - 1) < 1e-3, `${name}: ${values[i]}`);
            if (/^easeInOut|^easeOutIn|^linear/.test(name)) assert.ok(Math.abs(middle - 0.5) < 1e-3, `${name}: ${values[i]}`);
        });
        // An out-in curve is fast at both ends and slow in the middle, the reverse of in-out.
        const slopes = await s.page.evaluate(() => ['easeOutInCubic', 'easeInOutCubic'].map((n) => {
            const f = tesra.easing[n];
            return [f(0.05) - f(0), f(0.55) - f(0.5)];
        }));
        assert.ok(slopes[0][0] > slopes[0][1] && slopes[1][0] < slopes[1][1], JSON.stringify(slopes));
        await finish(s);
    });
});

describe('reduced motion', () => {
    test('changes pictures by a cross-fade without turning segments', async () => {
        const s = await open(main, 'file', { reducedMotion: 'reduce' });
        await player(s.page, () => tesra.players['1'].next());
        await runUntil(s.page, 'fading');
        await s.page.clock.runFor(250);
        const mid = await s.page.evaluate(() => ({
            prisms: document.querySelectorAll('.tesra-prism').length,
            opacity: parseFloat(getComputedStyle(document.querySelector('.tesra-fade')).opacity),
        }));
        assert.equal(mid.prisms, 0);
        assert.ok(mid.opacity > 0.2 && mid.opacity < 0.9, `opacity half-way ${mid.opacity}`);
        await runUntil(s.page, 'idle', 1);
        await assertShows(s.page, main.published[1], 'after the fade');
        await finish(s);
    });
});

describe('page safety and layout', () => {
    test('passes over a picture that cannot be loaded', async () => {
        const out = path.join(work, 'site', 'broken');
        fs.rmSync(out, { recursive: true, force: true });
        fs.cpSync(main.out, out, { recursive: true });
        fs.rmSync(path.join(out, 'data/images1/hills.jpg'));
        const s = await open({ out }, 'http');
        const indices = await record(s.page, 'data-tesra-index');
        await runUntil(s.page, 'idle', 2);
        assert.deepEqual(await indices(), ['2']);
        await runUntil(s.page, 'idle', 0);
        // The browser reports the missing file itself; nothing else may complain.
        assert.equal(s.errors.length, 1, `errors: ${s.errors}`);
        assert.match(s.errors[0], /404/);
        s.errors.length = 0;
        await finish(s);
    });

    // A copy of the main gallery with some of its pictures removed.
    function withoutPictures(name, files) {
        const out = path.join(work, 'site', name);
        fs.rmSync(out, { recursive: true, force: true });
        fs.cpSync(main.out, out, { recursive: true });
        for (const file of files) fs.rmSync(path.join(out, 'data/images1', file));
        return { out };
    }

    test('opens with the first picture that loads when the first one is missing', async () => {
        const s = await open(withoutPictures('no-first', ['beach.jpg']), 'http', { wait: false });
        await waitFor(s.page, 'idle', 1);
        await assertShows(s.page, main.published[1], 'the second picture instead');
        assert.equal(await s.page.locator('.tesra-loading').isHidden(), true, 'no spinner left');
        await s.page.locator('.tesra-next').click();
        await runUntil(s.page, 'idle', 2);
        // Looping on passes over the missing picture.
        await s.page.locator('.tesra-next').click();
        await runUntil(s.page, 'idle', 1);
        assert.ok(s.errors.length >= 1 && s.errors.every((e) => /404|beach\.jpg/.test(e)), `errors: ${s.errors}`);
        s.errors.length = 0;
        await finish(s);
    });

    test('says so when no picture loads', async () => {
        const s = await open(withoutPictures('none-load', ['beach.jpg', 'hills.jpg', 'town.jpg']), 'http', { wait: false });
        await waitFor(s.page, 'failed');
        const seen = await s.page.evaluate(() => ({
            message: document.querySelector('.tesra-message').textContent,
            shown: !document.querySelector('.tesra-message').hidden,
            spinner: !document.querySelector('.tesra-loading').hidden,
            picture: getComputedStyle(document.querySelector('.tesra-picture')).visibility,
            buttons: [...document.querySelectorAll('.tesra-prev, .tesra-next')].map((b) => b.disabled),
        }));
        assert.deepEqual(seen, { message: 'The pictures of this gallery cannot be loaded.', shown: true, spinner: false,
            picture: 'hidden', buttons: [true, true] });
        s.errors.length = 0;
        await finish(s);
    });

    // What a visitor's page adds after the gallery stays part of the page; a page published with
    // the configuration in a plaintext element still plays.
    for (const [name, edit, after] of [
        ['with a paragraph after the configuration',
            (page) => page.replace('</body>', '<p id="after">After the gallery</p>\n</body>'), true],
        ['as published with a plaintext configuration',
            (page) => page.replace(CONFIG_START, '<plaintext id="tesraConfig1" hidden>').replace(/<\/script>\s*<\/body>\s*<\/html>\s*$/, ''),
            false],
    ]) {
        test(`reads the inline configuration of a page ${name}`, async () => {
            const page = fs.readFileSync(path.join(main.out, 'index.html'), 'utf8');
            const edited = edit(page);
            assert.notEqual(edited, page);
            fs.writeFileSync(path.join(main.out, 'edited.html'), edited);
            const s = await open(main, 'file', { page: 'edited.html' });
            const seen = await s.page.evaluate(() => ({
                count: tesra.players['1'].images.length,
                link: tesra.players['1'].images[2].link,
                after: document.getElementById('after')?.textContent,
                visibleText: document.body.innerText.includes('</Image>') || document.body.innerText.includes('<Image'),
            }));
            assert.deepEqual(seen, { count: 3, visibleText: false, after: after ? 'After the gallery' : undefined,
                link: 'https://example.invalid/?q=</script><script>window.__injected=1</script><!--x-->' });
            await finish(s);
        });
    }

    test('a link with markup in it neither ends the configuration nor runs', async () => {
        const s = await open(main, 'file');
        const seen = await s.page.evaluate(() => ({
            injected: window.__injected,
            count: tesra.players['1'].images.length,
            link: tesra.players['1'].images[2].link,
            visibleText: document.body.innerText.includes('</Image>'),
        }));
        assert.deepEqual(seen, { injected: undefined, count: 3, visibleText: false,
            link: 'https://example.invalid/?q=</script><script>window.__injected=1</script><!--x-->' });
        await finish(s);
    });

    test('follows no script or data link that a configuration carries', async () => {
        // Published by hand or by an older publisher: the publisher itself refuses these links.
        const out = path.join(work, 'site', 'hostile-links');
        fs.rmSync(out, { recursive: true, force: true });
        fs.cpSync(main.out, out, { recursive: true });
        for (const file of ['index.html', 'engine/tesraXML1.xml']) {
            const target = path.join(out, file);
            fs.writeFileSync(target, fs.readFileSync(target, 'utf8')
                .replace('https://example.invalid/map', ' java\tscript:window.__ran=1')
                .replace('<goLink>data/images1/beach.jpg</goLink>', '<goLink>data:text/html,x</goLink>')
                .replace(/<LogoLink>[^<]*<\/LogoLink>/, '<LogoLink>VBScript:msgbox(1)</LogoLink>'));
        }
        const s = await open({ out }, 'http');
        const seen = await s.page.evaluate(() => {
            const images = tesra.players['1'].images;
            return {
                beach: images[0].link,
                hills: images[1].link,
                captionLinks: images[0].paragraphs.flat().filter((p) => p.link).length,
                mapIsText: images[0].paragraphs.flat().some((p) => p.text === 'the map'),
                watermark: document.querySelector('.tesra-watermark').getAttribute('href'),
            };
        });
        assert.deepEqual(seen, { beach: OUTSIDE_LINK, hills: '', captionLinks: 0,
            mapIsText: true, watermark: null });
        await finish(s);
    });

    // The picture takes the page's width up to its published size; controls and captions keep
    // their sizes; a turn stays inside the gallery's box. The page is green around the gallery.
    const screens = [
        { name: 'a phone, by touch', viewport: { width: 360, height: 640 }, touch: true, picture: 360 },
        { name: 'narrower than the gallery box', viewport: { width: 600, height: 700 }, picture: W },
        { name: 'wider than the gallery box', viewport: { width: 1100, height: 700 }, picture: W },
    ];
    for (const c of screens) {
        test(`fits ${c.name}: picture ${c.picture} px wide, readable and within its box while turning`, async () => {
            const s = await open(main, 'http', { viewport: c.viewport, prepare: async (page) => {
                if (!c.touch) return;
                const cdp = await browser.context.newCDPSession(page);
                await cdp.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
            } });
            await s.page.addStyleTag({ content: 'body { background: #00ff00 !important; }' });
            const size = await s.page.evaluate(() => {
                const box = (e) => {
                    const r = e.getBoundingClientRect();
                    return { left: r.left, right: r.right, top: r.top, width: r.width, height: r.height };
                };
                return { gallery: box(document.querySelector('.tesra-gallery')),
                    picture: box(document.querySelector('.tesra-picture')),
                    buttons: [...document.querySelectorAll('.tesra-button')].map(box),
                    fonts: [...document.querySelectorAll('.tesra-caption div, .tesra-watermark')]
                        .map((e) => parseFloat(getComputedStyle(e).fontSize)),
                    scroll: document.documentElement.scrollWidth };
            });
            const width = c.viewport.width;
            assert.ok(Math.abs(size.picture.width - c.picture) <= 1, `picture ${JSON.stringify(size.picture)}`);
            assert.ok(Math.abs(size.picture.height / size.picture.width - H / W) < 0.01, `picture ${JSON.stringify(size.picture)}`);
            assert.ok(size.picture.left >= 0 && size.picture.right <= width, `picture ${JSON.stringify(size.picture)}`);
            assert.ok(size.scroll <= width, `page ${size.scroll} wide`);
            assert.ok(size.fonts.length >= 3 && size.fonts.every((f) => f >= 12), `text sizes ${size.fonts}`);
            assert.equal(size.buttons.length, 3);
            const least = c.touch ? 44 : 30;
            assert.ok(size.buttons.every((b) => b.width >= least && b.height >= least), `buttons ${JSON.stringify(size.buttons)}`);
            assert.ok(size.buttons.every((b) => b.top >= size.picture.top + size.picture.height), 'controls below the picture');

            // Mid-turn the segments spread sideways and reach above and below the picture: the
            // page around the box stays as it was.
            await player(s.page, () => tesra.players['1'].next());
            await runUntil(s.page, 'turning');
            await s.page.clock.runFor(300);
            const g = size.gallery;
            const shot = await s.page.screenshot();
            const outside = [];
            for (let x = 4; x < width - 4; x += 8) outside.push([x, g.top - 2]);
            for (let y = g.top; y < g.top + g.height; y += 8) {
                if (g.left >= 3) outside.push([g.left - 2, y]);
                if (g.right <= width - 3) outside.push([g.right + 2, y]);
            }
            const seen = await pixelsOf(browser.helper, shot, outside);
            seen.forEach((rgb, i) => assert.ok(distance(rgb, [0, 255, 0]) <= 8, `page at ${outside[i]} shows ${rgb} mid-turn`));
            assert.ok(await s.page.evaluate(() => document.documentElement.scrollWidth) <= width, 'page wider mid-turn');
            await finish(s);
        });
    }
});

describe('two galleries in one page', () => {
    for (const origin of ['file', 'http']) {
        test(`play independently, each from the configuration in its script element (${origin})`, async () => {
            const s = await open(pair, origin);
            const look = () => s.page.evaluate(() => [1, 2].map((n) => {
                const g = document.getElementById(`tesra${n}`);
                return { index: g.dataset.tesraIndex, picture: g.querySelector('.tesra-picture').getAttribute('src'),
                    head: g.querySelector('.tesra-head') && getComputedStyle(g.querySelector('.tesra-head')).fontFamily,
                    classes: g.className };
            }));
            assert.deepEqual(await look(), [
                { index: '0', picture: 'data/images1/beach.jpg', head: 'Georgia, sans-serif', classes: 'tesra-gallery tesra-g1' },
                { index: '0', picture: 'data/images2/a.jpg', head: null, classes: 'tesra-gallery tesra-g2' },
            ]);
            // The first gallery paused, the second goes on by itself.
            await player(s.page, () => tesra.players['1'].pause());
            await runUntil(s.page, 'idle', 1, '#tesra2');
            const [first, second] = await look();
            assert.equal(first.index, '0');
            assert.equal(second.picture, 'data/images2/b.jpg');
            await finish(s);
        });
    }
});

describe('settings', () => {
    test('loading colour and logo, sound, caption placement, inner colour; no watermark or shadow', async () => {
        let release;
        const held = new Promise((resolve) => { release = resolve; });
        const s = await open(extras, 'http', {
            wait: false,
            // Hold the first picture back to see the gallery while it loads.
            prepare: (page) => page.route('**/data/images1/one.jpg', async (route) => { await held; await route.continue(); }),
        });
        await s.page.waitForFunction(() => document.querySelector('.tesra-logo')?.complete, null, { polling: 20 });
        const loading = await s.page.evaluate(() => ({
            state: document.querySelector('.tesra-gallery').dataset.tesraState,
            background: getComputedStyle(document.querySelector('.tesra-view')).backgroundColor,
            logo: [document.querySelector('.tesra-logo').naturalWidth, document.querySelector('.tesra-loading').hidden],
        }));
        assert.deepEqual(loading, { state: 'loading', background: 'rgb(0, 0, 255)', logo: [64, false] });
        release();
        await waitFor(s.page, 'idle', 0);
        const shown = await s.page.evaluate(() => {
            const style = (selector) => getComputedStyle(document.querySelector(selector));
            const caption = document.querySelector('.tesra-caption');
            return {
                view: style('.tesra-view').backgroundColor,
                gallery: style('.tesra-gallery').backgroundColor,
                loading: document.querySelector('.tesra-loading').hidden,
                watermark: document.querySelectorAll('.tesra-watermark').length,
                shadow: style('.tesra-shadow').display,
                caption: [caption.className, caption.style.left, caption.style.width, caption.style.minHeight,
                    style('.tesra-caption').backgroundColor],
                sound: document.querySelector('.tesra-sound').getAttribute('aria-pressed'),
            };
        });
        assert.deepEqual(shown, { view: 'rgba(0, 0, 0, 0)', gallery: 'rgb(238, 238, 238)', loading: true, watermark: 0,
            shadow: 'none', caption: ['tesra-caption tesra-fade-in tesra-shown', '40px', '300px', '50px', 'rgb(32, 64, 96)'],
            sound: 'true' });

        // Sound starts with the first click in the page; the toggle stops it.
        assert.equal(await player(s.page, () => tesra.players['1'].audio), undefined);
        await s.page.mouse.click(5, 5);
        await s.page.waitForFunction(() => tesra.players['1'].audio && !tesra.players['1'].audio.paused, null, { polling: 20 });
        assert.match(await player(s.page, () => tesra.players['1'].audio.src), /\/extras\/engine\/sound\.wav$/);
        await s.page.locator('.tesra-sound').click();
        assert.equal(await s.page.locator('.tesra-sound').getAttribute('aria-pressed'), 'false');
        assert.equal(await player(s.page, () => tesra.players['1'].audio.paused), true);

        // The faces between the pictures show the inner colour.
        await s.page.mouse.move(0, 0);
        await s.page.locator('.tesra-sound').blur();
        await runUntil(s.page, 'turning');
        assert.equal(await s.page.evaluate(() => getComputedStyle(document.querySelector('.tesra-inner')).backgroundColor),
            'rgb(0, 255, 0)');

        // A hidden tab pauses the show.
        await runUntil(s.page, 'idle', 1);
        await s.page.evaluate(() => {
            Object.defineProperty(document, 'hidden', { value: true, configurable: true });
            document.dispatchEvent(new Event('visibilitychange'));
        });
        assert.equal(await s.page.locator('.tesra-gallery').getAttribute('data-tesra-paused'), 'hidden');
        await s.page.clock.runFor(5000);
        assert.equal(await s.page.locator('.tesra-gallery').getAttribute('data-tesra-index'), '1');
        await finish(s);
    });

    test('a page without its inline configuration reads the file over HTTP', async () => {
        const s = await open(main, 'http', { page: 'noinline.html' });
        assert.equal(await player(s.page, () => tesra.players['1'].images.length), 3);
        assert.ok(s.requests.some((u) => u.endsWith('/engine/tesraXML1.xml')));
        await finish(s);
    });

    for (const [origin, page] of [['file', 'index.html'], ['http', 'noinline.html']]) {
        test(`reads a windows-1251 configuration (${page} from ${origin})`, async () => {
            const s = await open(cyrillic, origin, { page });
            assert.deepEqual(await s.page.evaluate(() => [...document.querySelectorAll('.tesra-caption div')].map((e) => e.textContent)),
                ['Привет, мир', 'Ёлка']);
            await finish(s);
        });
    }

    test('and from disk, where it cannot, keeps showing the first picture', async () => {
        const s = await open(main, 'file', { page: 'noinline.html', wait: false });
        await waitFor(s.page, 'failed');
        await assertShows(s.page, main.published[0], 'the page\'s own first picture', '.tesra-stage img');
        assert.equal(s.errors.length, 1, 'one warning about the missing configuration');
        s.errors.length = 0;
        await finish(s);
    });
});
