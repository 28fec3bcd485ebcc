// Debian's Firefox ESR driven headless by puppeteer-core over WebDriver BiDi, kept off the network.
//
// Firefox reaches out on its own (remote settings, experiments, telemetry, push, captive portal
// checks, ...). Three layers keep it local: preferences that turn those services off, an HTTP
// proxy on 127.0.0.1 that refuses and records whatever still asks for an outside address, and
// MOZ_DISABLE_NONLOCAL_CONNECTIONS, with which Firefox refuses any socket to a non-local address
// and says so on stderr. `outside()` lists what the last two caught.
//
// WebDriver BiDi reports no requests of pages opened from disk, so Firefox also logs every load
// that joins a page's load group (MOZ_LOG's LoadGroup module), file:// ones included; `loads()`
// reads them back.

import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

// Addresses on this machine are reached directly; everything else goes to the trap.
function trapProxy() {
    const seen = [];
    const server = http.createServer((req, res) => {
        seen.push(`${req.method} ${req.url}`);
        res.writeHead(403).end();
    });
    server.on('connect', (req, socket) => {
        seen.push(`CONNECT ${req.url}`);
        socket.end('HTTP/1.1 403 Forbidden\r\n\r\n');
    });
    return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve({
        port: server.address().port,
        seen,
        close: () => new Promise((done) => { server.close(done); server.closeAllConnections(); }),
    })));
}

function quietPreferences(proxyPort) {
    return {
        'network.proxy.type': 1,
        'network.proxy.http': '127.0.0.1',
        'network.proxy.http_port': proxyPort,
        'network.proxy.ssl': '127.0.0.1',
        'network.proxy.ssl_port': proxyPort,
        'network.proxy.share_proxy_settings': false,
        // Remote settings retry around a failing proxy unless told not to.
        'network.proxy.allow_bypass': false,
        'network.trr.mode': 5,
        'network.dns.disablePrefetch': true,
        'network.prefetch-next': false,
        'network.connectivity-service.enabled': false,
        'network.captive-portal-service.enabled': false,
        // Honoured because of MOZ_DISABLE_NONLOCAL_CONNECTIONS; a data: URL never connects.
        'services.settings.server': 'data:,#remote-settings-off/v1',
        'messaging-system.rsexperimentloader.enabled': false,
        'app.normandy.enabled': false,
        'app.update.enabled': false,
        'toolkit.telemetry.enabled': false,
        'toolkit.telemetry.server': '',
        'dom.push.connection.enabled': false,
        'browser.region.update.enabled': false,
        'browser.region.network.url': '',
        'extensions.blocklist.enabled': false,
        'browser.safebrowsing.update.enabled': false,
    };
}

export async function launch() {
    const trap = await trapProxy();
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tesra-firefox-'));
    const logs = fs.mkdtempSync(path.join(os.tmpdir(), 'tesra-firefox-log-'));
    const refused = [];
    let browser;
    try {
        browser = await puppeteer.launch({
            browser: 'firefox',
            executablePath: process.env.FIREFOX || '/usr/bin/firefox-esr',
            headless: true,
            protocol: 'webDriverBiDi',
            userDataDir: profile,
            extraPrefsFirefox: quietPreferences(trap.port),
            env: { ...process.env, MOZ_DISABLE_NONLOCAL_CONNECTIONS: '1', MOZ_LOG: 'sync,LoadGroup:5',
                MOZ_LOG_FILE: path.join(logs, 'firefox') },
            defaultViewport: { width: 1100, height: 700, deviceScaleFactor: 1 },
            // A first start on a busy machine can take a while.
            timeout: 60000,
        });
    } catch (error) {
        await trap.close();
        for (const dir of [profile, logs]) fs.rmSync(dir, { recursive: true, force: true });
        throw error;
    }
    // Read stderr to the end: Firefox writes to it all along and would stall on a full pipe.
    browser.process()?.stderr?.on('data', (chunk) => {
        for (const line of String(chunk).split('\n')) {
            if (/Non-local network connections are disabled/.test(line)) refused.push(line.trim());
        }
    });
    const helper = await browser.newPage();
    await helper.goto('about:blank');
    return {
        browser,
        helper,
        outside: () => [...trap.seen, ...refused],
        // Every file, http and https address that any page has loaded so far, in no order.
        loads() {
            const found = new Set();
            for (const name of fs.readdirSync(logs)) {
                const text = fs.readFileSync(path.join(logs, name), 'latin1');
                for (const m of text.matchAll(/LOADGROUP \[\w+\]: Adding request \w+ ((?:file|https?):\S*)/g)) found.add(m[1]);
            }
            return [...found];
        },
        async close() {
            await browser.close();
            await trap.close();
            for (const dir of [profile, logs]) fs.rmSync(dir, { recursive: true, force: true });
        },
    };
}
