// Frame pacing of the published player in headless Chromium; run by bench/player-frames.sh.
//
//   node bench/player-frames.mjs --work DIR --turns N --player "LABEL=TEMPLATE_FOLDER" ...
//
// For each player, size and segment count: publishes a gallery with tesra-publish (TESRA_PUBLISH),
// serves it on 127.0.0.1, plays N turns with the real clock and times the page's animation frames.

import fs from 'node:fs';
import path from 'node:path';

import { launch } from '../tests/player/lib/browser.mjs';
import { publishDrawn } from '../tests/player/lib/publish.mjs';
import { serve } from '../tests/player/lib/site.mjs';

const args = process.argv.slice(2);
const option = (name) => args.flatMap((a, i) => (a === name ? [args[i + 1]] : []));
const work = option('--work')[0];
const turns = Number(option('--turns')[0] || 4);
const players = option('--player').map((p) => {
    const at = p.indexOf('=');
    return { label: p.slice(0, at), templates: p.slice(at + 1) };
});
const publisher = process.env.TESRA_PUBLISH;
if (!work || !players.length || !publisher) throw new Error('usage: see bench/player-frames.sh');

const sizes = [[640, 360], [1280, 720]];
const segmentCounts = [4, 10, 20];
const colors = [['#c04020', '#2080c0', '#e0c040', '#40a040'], ['#8040c0', '#f08020', '#208080', '#d0d0d0']];

// Runs in the page: keeps every animation frame's time and when the gallery's state changed.
function watch() {
    window.__frames = [];
    window.__marks = [];
    const g = document.querySelector('.tesra-gallery');
    new MutationObserver(() => window.__marks.push([g.dataset.tesraState, performance.now()]))
        .observe(g, { attributes: true, attributeFilter: ['data-tesra-state'] });
    const loop = (t) => { window.__frames.push(t); requestAnimationFrame(loop); };
    requestAnimationFrame(loop);
}

function summarise(frames, start, end) {
    const before = frames.filter((t) => t <= start).pop() ?? start;
    const during = frames.filter((t) => t > start && t <= end);
    const times = [before, ...during];
    const gaps = times.slice(1).map((t, i) => t - times[i]);
    return { frames: during.length, slow: gaps.filter((g) => g > 33.4).length, longest: Math.max(0, ...gaps),
        first: Math.max(0, ...gaps.slice(0, 2)) };
}

const browser = await launch();
const rows = [];
try {
    for (const [W, H] of sizes) {
        for (const segments of segmentCounts) {
            for (const player of players) {
                const name = `g${W}x${H}s${segments}`;
                const folder = `${player.label.replace(/\W+/g, '_')}-${name}`;
                const gallery = { name, settings: { GalleryName: name, AutoLoop: '1' },
                    script: { ImageWidth: String(W), ImageHeight: String(H), Segments: String(segments),
                        RDirection: 'down', AutoPlayDelay: '60', DescEnabled: 'false' },
                    pictures: colors.map((c, i) => ({ file: `p${i}.jpg`, colors: c })) };
                await publishDrawn(browser.helper, gallery, { work, templates: player.templates, publisher, folder });
                const site = await serve(path.join(work, 'site'));
                const page = await browser.context.newPage();
                await page.setViewportSize({ width: Math.ceil(W * 1.5) + 40, height: H + 300 });
                await page.goto(`${site.base}/${folder}/index.html`);
                await page.waitForFunction(() => document.querySelector('.tesra-gallery')?.dataset.tesraState === 'idle');
                await page.evaluate(watch);
                const results = [];
                for (let t = 0; t < turns; t++) {
                    // As autoplay would: the next turn starts a while after the last one ended.
                    await page.waitForTimeout(1000);
                    const from = await page.evaluate(() => {
                        window.__marks = [];
                        const g = document.querySelector('.tesra-gallery');
                        const index = g.dataset.tesraIndex;
                        tesra.players['1'].next();
                        return index;
                    });
                    await page.waitForFunction((from) => {
                        const g = document.querySelector('.tesra-gallery');
                        return g.dataset.tesraState === 'idle' && g.dataset.tesraIndex !== from;
                    }, from, { timeout: 60000, polling: 50 });
                    const { frames, marks } = await page.evaluate(() => ({ frames: window.__frames, marks: window.__marks }));
                    const start = marks.find((m) => m[0] === 'turning')?.[1];
                    const end = marks.filter((m) => m[0] === 'idle').pop()?.[1];
                    if (start === undefined || end === undefined) throw new Error(`no turn seen: ${JSON.stringify(marks)}`);
                    results.push(summarise(frames, start, end));
                }
                await page.close();
                await site.close();
                const mean = (k) => results.reduce((a, r) => a + r[k], 0) / results.length;
                rows.push({ player: player.label, size: `${W}x${H}`, segments,
                    frames: mean('frames'), slow: mean('slow'), longest: Math.max(...results.map((r) => r.longest)),
                    first: Math.max(...results.map((r) => r.first)) });
                fs.rmSync(path.join(work, 'site', folder), { recursive: true, force: true });
            }
        }
    }
} finally {
    await browser.close();
}

const pad = (v, n) => String(v).padStart(n);
console.log(`${'player'.padEnd(24)} ${pad('size', 9)} ${pad('segs', 4)} ${pad('frames/turn', 11)} ` +
    `${pad('>33ms/turn', 10)} ${pad('longest ms', 10)} ${pad('start ms', 8)}`);
for (const r of rows) {
    console.log(`${r.player.padEnd(24)} ${pad(r.size, 9)} ${pad(r.segments, 4)} ${pad(r.frames.toFixed(1), 11)} ` +
        `${pad(r.slow.toFixed(1), 10)} ${pad(r.longest.toFixed(0), 10)} ${pad(r.first.toFixed(0), 8)}`);
}
