// Publishes fixture galleries for the browser tests: through tesra-publish when TESRA_PUBLISH
// names the program, otherwise by a small stand-in (buildFolder below) that does in JavaScript
// what the publisher does with the shipped template, so the player can be tested without it.

import { execFile } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { promisify } from 'node:util';

const run = promisify(execFile);

// Player and project settings as a freshly reset gallery has them, in their saved text form.
export const defaultScript = {
    ImageWidth: '640', ImageHeight: '360', Segments: '5', TweenTime: '1.2', TweenDelay: '0.1',
    TweenType: 'easeInOutBack', ZDistance: '0', Expand: '20', InnerColor: '0x111111',
    TextBackground: '0x333333', AutoPlayDelay: '3', RDirection: 'down', DescEnabled: 'true',
    DescType: 'upDown', DescHeight: '60', LogoText: 'tesra.org', LogoLink: 'http://tesra.org',
    NoLogo: '0', StartBackground: '0xcccccc', BackgroundColor: '#ffffff', HeadFontSize: '16',
    HeadFontFamily: 'Tahoma', HeadColor: '#ffffff', ParaFontSize: '12', ParaFontFamily: 'Tahoma',
    ParaColor: '#ffff77', LinkColor: '#aad2ff', LinkHoverColor: '#ffffff',
};

export const defaultSettings = {
    ImageQuality: '90', ImageAspectRatio: 'true', PublishIndex: 'index.html', PublishPreview: 'false',
    DefaultTargetLink: '', HtmlCharset: 'UTF-8', GallerySuffix: '1', AutoLoop: '1', ShowControls: 'true',
    PlaySound: 'false', LogoFile: '', SoundFile: '', SoundFilePath: '', LogoFilePath: '',
    GalleryUuid: '{6d1c0d2e-5f7a-4c55-9a0e-3b1f5e2a7c11}',
};

const xmlEscape = (s) => String(s).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;')
    .replace(/"/g, '&quot;');

// A project file as the desktop program saves it.
export function projectXml(gallery) {
    const settings = { ...defaultSettings, ...gallery.settings, PublishType: 'file', PublishPath: gallery.out };
    const script = { ...defaultScript, ...gallery.script };
    const lines = ['<?xml version="1.0" encoding="UTF-8"?>', '<LumenFrame>', '    <Gallery version="2.5">',
        '        <Settings>'];
    const keys = Object.keys(settings).concat('Script').sort();
    for (const key of keys) {
        if (key === 'Script') {
            lines.push('            <Script type="map">');
            for (const k of Object.keys(script).sort()) lines.push(`                <${k}>${xmlEscape(script[k])}</${k}>`);
            lines.push('            </Script>');
        } else {
            lines.push(`            <${key}>${xmlEscape(settings[key])}</${key}>`);
        }
    }
    lines.push('        </Settings>', '        <Images>');
    for (const image of gallery.images) {
        lines.push('            <Image>', `                <url>${xmlEscape(image.source)}</url>`);
        for (const [element, field] of [['title', 'title'], ['description', 'description'], ['effect', 'effect'],
            ['segments', 'segments'], ['targetlink', 'link'], ['target', 'target']]) {
            if (image[field] !== undefined && image[field] !== '') {
                lines.push(`                <${element}>${xmlEscape(image[field])}</${element}>`);
            }
        }
        lines.push('            </Image>');
    }
    lines.push('        </Images>', '    </Gallery>', '</LumenFrame>', '');
    return lines.join('\n');
}

// keep: publish into a folder that already holds other galleries.
export async function publish(gallery, { templates, publisher, keep = false }) {
    if (!keep) fs.rmSync(gallery.out, { recursive: true, force: true });
    if (publisher) {
        const project = gallery.project;
        fs.mkdirSync(path.dirname(project), { recursive: true });
        fs.writeFileSync(project, projectXml(gallery));
        try {
            await run(publisher, [project, '--out', gallery.out], {
                env: { ...process.env, TESRA_RESOURCES: path.dirname(templates), QT_QPA_PLATFORM: 'offscreen' },
            });
        } catch (error) {
            throw new Error(`tesra-publish failed: ${error.stderr || error.message}`);
        }
    } else {
        buildFolder(gallery, templates);
    }
}

/* ---------------------------------------------------------------- the stand-in publisher */

function normalizeName(text) {
    return text.toLowerCase().replace(/ /g, '_').replace(/%20/gi, '_').replace(/[^a-z0-9!_+=,.]/g, '');
}

function htmlEscape(s) {
    return s.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
}

const ANCHOR = /<a(\s+[:A-Z_a-z][:A-Z_a-z\-.]*(\s+)?=(\s+)?("[^<&"]*"|'[^<&']*'))*(\s+)?>/;

function makeXml(tag, text) {
    const open = `<${tag}>`;
    const close = `</${tag}>`;
    const plain = (s) => htmlEscape(s).replace(/\r/g, '').replace(/\n/g, `${close}\r\n${open}`);
    let out = open;
    let rest = text;
    for (;;) {
        const m = ANCHOR.exec(rest);
        const end = m ? rest.indexOf('</a>', m.index + m[0].length) : -1;
        if (!m || end < 0) break;
        out += plain(rest.slice(0, m.index)) + m[0] + htmlEscape(rest.slice(m.index + m[0].length, end)) + '</a>';
        rest = rest.slice(end + 4);
    }
    return out + plain(rest) + close;
}

function fixSpaces(text) {
    const c = [...text];
    const marker = '\u04C1';
    for (let i = c.indexOf('>'); i >= 0; i = c.indexOf('>', i + 1)) {
        let j = i + 1;
        while (j < c.length && c[j] === ' ') c[j++] = marker;
        i = j - 1;
    }
    let pos = c.lastIndexOf('<') - 1;
    while (pos >= 1) {
        if (c[pos] === ' ') { c[pos] = marker; pos--; continue; }
        const lt = c.lastIndexOf('<', pos);
        if (lt < 0) break;
        pos = lt - 1;
    }
    return c.join('');
}

function imageList(gallery, vars) {
    const names = [];
    const counters = {};
    const records = [];
    let first = '';
    gallery.images.forEach((image, i) => {
        let name = normalizeName(path.parse(image.source).name);
        if (names.includes(name) || !name) {
            let n = counters[name] || 0;
            while (names.includes(`${name}_${n}`)) n++;
            counters[name] = n + 1;
            name = `${name}_${n}`;
        }
        names.push(name);
        const file = `${name}.jpg`;
        if (i === 0) first = file;
        const target = image.target && image.target !== '_self' ? ` target="${image.target}"` : '';
        const segments = image.segments >= 1 && image.segments <= 99 ? image.segments : parseInt(vars.Segments, 10);
        const lines = [`<Image Filename="${file}">`, '<Settings>',
            fixSpaces(`<goLink${target}>${image.link || vars.DefaultTargetLink || ''}</goLink>`),
            fixSpaces(makeXml('rDirection', image.effect || vars.RDirection)),
            fixSpaces(makeXml('segments', String(segments))), '</Settings>'];
        const descriptions = !['', '0', 'false'].includes(String(vars.DescEnabled)) && vars.DescType;
        if (descriptions) {
            lines.push('<Text>', fixSpaces(makeXml('headline', image.title || '')),
                fixSpaces(makeXml('paragraph', image.description || '')), '</Text>');
        }
        lines.push('</Image>');
        records.push(lines.join('\r\n'));
    });
    return { list: records.join('\r\n'), first, names };
}

function substitute(table, text) {
    for (const key of Object.keys(table).sort()) text = text.split(`$${key}$`).join(String(table[key]));
    return text;
}

function substitutePaths(files, folder, text) {
    const rel = {};
    for (const [key, value] of Object.entries(files)) {
        rel[`rel#${key}`] = path.posix.relative(folder, `/${value}`) || '.';
    }
    return substitute(rel, text);
}

// Integer formulas of the descriptor: sums and products of numbers, enough for this template.
function evaluate(text) {
    const tokens = text.replace(/\s+/g, '').match(/\d+|[-+*/()]/g) || [];
    let i = 0;
    const atom = () => {
        const t = tokens[i++];
        if (t === '(') { const v = sum(); i++; return v; }
        if (t === '-') return -atom();
        return parseInt(t, 10) || 0;
    };
    const product = () => {
        let v = atom();
        while (tokens[i] === '*' || tokens[i] === '/') v = tokens[i++] === '*' ? v * atom() : Math.trunc(v / atom());
        return v;
    };
    const sum = () => {
        let v = product();
        while (tokens[i] === '+' || tokens[i] === '-') v = tokens[i++] === '+' ? v + product() : v - product();
        return v;
    };
    return sum();
}

function attributes(tag) {
    const out = {};
    for (const m of tag.matchAll(/([\w-]+)="([^"]*)"/g)) out[m[1]] = m[2];
    return out;
}

function params(xml, vars) {
    const out = {};
    for (const m of xml.matchAll(/<param\s([^>]*)>([^<]*)<\/param>/g)) {
        const a = attributes(m[1]);
        if (!a.name || !m[2].trim()) continue;
        out[a.name] = a.eval === 'true' ? evaluate(substitute(vars, m[2])) : m[2];
    }
    return out;
}

export function buildFolder(gallery, templates) {
    const out = gallery.out;
    const settings = { ...defaultSettings, ...gallery.settings };
    const script = { ...defaultScript, ...gallery.script };
    const vars = { ...settings, ...script };
    const suffix = settings.GallerySuffix || '1';
    const name = settings.GalleryName || '';
    vars.GalleryKeywords = [name, 'tesra', 'gallery', 'slideshow'].filter(Boolean).join(', ');
    if (!name) vars.GalleryName = 'tesra Gallery';
    vars.GalleryTitle = `${vars.GalleryName} generated by tesra.org`;
    vars.GalleryDesc = `${vars.GalleryName} created with tesra`;
    const list = imageList(gallery, vars);
    vars.ImageList = list.list;
    vars.FirstImage = list.first;

    const descriptor = fs.readFileSync(path.join(templates, 'config.xml'), 'utf8').replace(/<!--[\s\S]*?-->/g, '');
    const templateParams = params(/<params>([\s\S]*?)<\/params>/.exec(descriptor)?.[1] || '', vars);
    for (const [k, v] of Object.entries(templateParams)) if (!(k in vars)) vars[k] = v;

    const pathVars = { JsPath: 'engine/js', CssPath: 'engine/css', ImagePath: 'engine/images' };
    const files = [];
    const fileVars = { ...pathVars };
    const filesXml = /<files>([\s\S]*?)<\/files>/.exec(descriptor)[1];
    for (const m of filesXml.matchAll(/<file\s([^>]*?)(\/>|>([\s\S]*?)<\/file>)/g)) {
        const a = attributes(m[1]);
        if (!a.src) continue;
        const type = (a.type || '').toLowerCase();
        const base = path.posix.basename(a.src);
        let dest = a.dest || `${{ js: '$JsPath$', css: '$CssPath$', image: '$ImagePath$' }[type] || ''}/${base}`;
        const explicitRoot = /^\$(JsPath|CssPath|ImagePath)\$/.test(dest);
        dest = substitute(pathVars, dest).replace(/^\//, '');
        if (!explicitRoot) dest = `engine/${dest}`;
        dest = dest.replace(/tesraXML/g, `tesraXML${suffix}`).replace(/tesraCSS/g, `tesraCSS${suffix}`);
        const body = m[3] || '';
        const filters = [...body.matchAll(/<filter\s+name="(\w+)"\s*(\/>|>([\s\S]*?)<\/filter>)/g)]
            .map((f) => ({ name: f[1], params: params(f[3] || '', vars) }));
        fileVars[a.name || base] = dest;
        files.push({ src: a.src, dest, filters });
    }
    for (const file of files) {
        const target = path.join(out, file.dest);
        fs.mkdirSync(path.dirname(target), { recursive: true });
        const replace = file.filters.find((f) => f.name === 'params');
        if (!replace) {
            // Nine-slice scaling is the publisher's work; the style stretches the picture anyway.
            fs.copyFileSync(path.join(templates, file.src), target);
            continue;
        }
        let text = fs.readFileSync(path.join(templates, file.src), 'utf8');
        text = substitute(replace.params, text);
        text = substitute(vars, text);
        text = substitute(fileVars, text);
        text = substitutePaths(fileVars, path.posix.dirname(`/${file.dest}`), text);
        fs.writeFileSync(target, text);
    }

    const page = /<html\s+src="\/?([^"]+)"/.exec(descriptor)[1];
    let html = fs.readFileSync(path.join(templates, page), 'utf8');
    html = html.split('$KRT_SUFFIX$').join(suffix)
        .split('$TESRA_WIDTH$').join(String(Math.trunc(parseInt(script.ImageWidth, 10) * 1.5)))
        .split('$TESRA_HEIGHT$').join(String(Math.trunc(parseInt(script.ImageHeight, 10) * 1.1 + 100)));
    const hidden = '<a style="display:none" href="http://tesra.org">Created by tesra.org v1.8</a>';
    const lower = html.toLowerCase();
    const at = lower.indexOf('<noscript>');
    html = at >= 0 ? html.slice(0, at) + hidden + html.slice(at) : hidden + html;
    html = substitutePaths(fileVars, '/', substitute(fileVars, substitute(vars, html)));
    fs.writeFileSync(path.join(out, settings.PublishIndex || 'index.html'), html);

    const images = path.join(out, `data/images${suffix}`);
    fs.mkdirSync(images, { recursive: true });
    gallery.images.forEach((image, i) => fs.copyFileSync(image.source, path.join(images, `${list.names[i]}.jpg`)));
}
