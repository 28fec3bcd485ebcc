// Publishes fixture galleries for the browser tests: writes a project file as the desktop
// program saves it and runs tesra-publish on it with the template under test.

import { execFile } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { promisify } from 'node:util';

import { drawPicture } from './pixels.mjs';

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
    fs.mkdirSync(path.dirname(gallery.project), { recursive: true });
    fs.writeFileSync(gallery.project, projectXml(gallery));
    try {
        await run(publisher, [gallery.project, '--out', gallery.out], {
            env: { ...process.env, TESRA_RESOURCES: path.dirname(templates), QT_QPA_PLATFORM: 'offscreen' },
        });
    } catch (error) {
        throw new Error(`tesra-publish failed: ${error.stderr || error.message}`);
    }
}

// Draws a gallery's pictures (gallery.pictures: file, colors and the record's fields) with the
// helper page, writes its project and publishes it into <work>/site/<folder>. Sets gallery.out
// and gallery.published, the published picture files in order.
export async function publishDrawn(helper, gallery, { work, templates, publisher, folder = gallery.name, suffix = '1',
    keep = false }) {
    const width = Number(gallery.script.ImageWidth);
    const height = Number(gallery.script.ImageHeight);
    const sources = path.join(work, `${gallery.name}-pictures`);
    fs.mkdirSync(sources, { recursive: true });
    const images = [];
    for (const p of gallery.pictures) {
        const source = path.join(sources, p.file);
        fs.writeFileSync(source, await drawPicture(helper, { width, height, colors: p.colors }));
        images.push({ ...p, source });
    }
    const out = path.join(work, 'site', folder);
    const settings = { ...gallery.settings, GallerySuffix: suffix };
    await publish({ ...gallery, settings, images, out, project: path.join(work, `${folder}-${suffix}.qvg`) },
        { templates, publisher, keep });
    gallery.out = out;
    gallery.published = images.map((p) => path.join(out, `data/images${suffix}`, p.file.toLowerCase()));
}
