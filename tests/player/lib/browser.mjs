// Debian's Chromium driven headless by playwright-core.

import fs from 'node:fs';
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
