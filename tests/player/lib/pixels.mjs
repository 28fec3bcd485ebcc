// Pictures for the fixture galleries and pixel samples of screenshots, both done by a page of the
// browser under test (anything with evaluate(fn, arg)), so that its own decoders read them.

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

// Whether a pixel shows the colour want, darkened by at most half (as a face turned away from the
// viewer is shaded): its channels in want's proportions, within tolerance.
export function isShadeOf(rgb, want, tolerance = 30) {
    const f = rgb.reduce((a, b) => a + b, 0) / Math.max(1, want.reduce((a, b) => a + b, 0));
    return f >= 0.5 && f <= 1.1 && distance(rgb, want.map((v) => v * f)) <= tolerance;
}
