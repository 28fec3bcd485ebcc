// Debian's Chromium driven headless, a static HTTP server on 127.0.0.1, and pixel helpers that
// decode screenshots and published JPEGs with the browser's own decoders.

import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';

export async function launch() {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tesra-chromium-'));
    const context = await chromium.launchPersistentContext(profile, {
        executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
        headless: true,
        viewport: { width: 1100, height: 700 },
        deviceScaleFactor: 1,
        args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
            '--disable-background-networking', '--disable-component-update', '--disable-sync',
            '--force-color-profile=srgb'],
    });
    const helper = context.pages()[0] || await context.newPage();
    await helper.setContent('<!DOCTYPE html><title>helper</title>');
    return {
        context,
        helper,
        async close() {
            await context.close();
            fs.rmSync(profile, { recursive: true, force: true });
        },
    };
}

const MIME = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
    '.xml': 'text/xml', '.jpg': 'image/jpeg', '.png': 'image/png' };

export function serve(root) {
    const server = http.createServer((req, res) => {
        const url = new URL(req.url, 'http://127.0.0.1');
        const file = path.join(root, decodeURIComponent(url.pathname));
        if (!file.startsWith(root) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
            res.writeHead(404).end('not found');
            return;
        }
        res.writeHead(200, { 'Content-Type': MIME[path.extname(file)] || 'application/octet-stream' });
        fs.createReadStream(file).pipe(res);
    });
    return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve({
        base: `http://127.0.0.1:${server.address().port}`,
        close: () => new Promise((done) => server.close(done)),
    })));
}

// A picture drawn on a canvas: solid, or four quadrants of the given colours. Returns JPEG bytes.
export async function drawPicture(helper, { width, height, colors, quality = 0.95 }) {
    const url = await helper.evaluate(({ width, height, colors, quality }) => {
        const canvas = document.createElement('canvas');
        canvas.width = width;
        canvas.height = height;
        const g = canvas.getContext('2d');
        const c = colors.length === 1 ? [colors[0], colors[0], colors[0], colors[0]] : colors;
        const hw = Math.floor(width / 2);
        const hh = Math.floor(height / 2);
        [[0, 0, hw, hh], [hw, 0, width - hw, hh], [0, hh, hw, height - hh], [hw, hh, width - hw, height - hh]]
            .forEach(([x, y, w, h], i) => { g.fillStyle = c[i]; g.fillRect(x, y, w, h); });
        return canvas.toDataURL('image/jpeg', quality);
    }, { width, height, colors, quality });
    return Buffer.from(url.split(',')[1], 'base64');
}

// RGB of each point [x, y] of an encoded picture (PNG or JPEG bytes).
export async function pixelsOf(helper, bytes, points) {
    const type = bytes[0] === 0x89 ? 'image/png' : 'image/jpeg';
    return helper.evaluate(async ({ data, type, points }) => {
        const img = new Image();
        img.src = `data:${type};base64,${data}`;
        await img.decode();
        const canvas = document.createElement('canvas');
        canvas.width = img.naturalWidth;
        canvas.height = img.naturalHeight;
        const g = canvas.getContext('2d', { willReadFrequently: true });
        g.drawImage(img, 0, 0);
        return points.map(([x, y]) => Array.from(g.getImageData(Math.round(x), Math.round(y), 1, 1).data.slice(0, 3)));
    }, { data: bytes.toString('base64'), type, points });
}

export function distance(a, b) {
    return Math.max(...a.map((v, i) => Math.abs(v - b[i])));
}
