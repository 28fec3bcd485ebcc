/*
 * tesra player: plays a published gallery in the browser. Each picture is cut into segments that
 * turn like prisms, one after another, to the next picture.
 *
 * A page starts one player per gallery element:
 *     tesra.start(galleryElement, { suffix, images, config, configFile })
 * suffix      the gallery's number (keeps several galleries on one page apart)
 * images      folder of the published pictures, relative to the page
 * config      id of an element in the page that carries the configuration as text
 * configFile  the configuration file, read over http(s) when the page carries none
 * The configuration format is described in docs/player.md.
 */
(function (global) {
    'use strict';

    // Written by the publisher in place of spaces next to markup; shown as a non-breaking space.
    var HARD_SPACE = /\u04C1/g;
    var SVG_NS = 'http://www.w3.org/2000/svg';

    /* ---------------------------------------------------------------- easing curves */

    function bounceOut(t) {
        var k = 7.5625;
        if (t < 1 / 2.75) return k * t * t;
        if (t < 2 / 2.75) { t -= 1.5 / 2.75; return k * t * t + 0.75; }
        if (t < 2.5 / 2.75) { t -= 2.25 / 2.75; return k * t * t + 0.9375; }
        t -= 2.625 / 2.75;
        return k * t * t + 0.984375;
    }

    // The "in" curve of each family; out, inOut and outIn are derived from it.
    var families = {
        Quad: function (t) { return t * t; },
        Cubic: function (t) { return t * t * t; },
        Quart: function (t) { return t * t * t * t; },
        Quint: function (t) { return t * t * t * t * t; },
        Sine: function (t) { return 1 - Math.cos(t * Math.PI / 2); },
        Expo: function (t) { return t <= 0 ? 0 : Math.pow(2, 10 * (t - 1)); },
        Circ: function (t) { return 1 - Math.sqrt(Math.max(0, 1 - t * t)); },
        Elastic: function (t) {
            if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
            var period = 0.3;
            return -Math.pow(2, 10 * (t - 1)) * Math.sin((t - 1 - period / 4) * 2 * Math.PI / period);
        },
        Back: function (t) { var s = 1.70158; return t * t * ((s + 1) * t - s); },
        Bounce: function (t) { return 1 - bounceOut(1 - t); }
    };

    var easing = { linear: function (t) { return t; } };
    Object.keys(families).forEach(function (name) {
        var easeIn = families[name];
        var easeOut = function (t) { return 1 - easeIn(1 - t); };
        easing['easeIn' + name] = easeIn;
        easing['easeOut' + name] = easeOut;
        easing['easeInOut' + name] = function (t) {
            return t < 0.5 ? easeIn(2 * t) / 2 : 1 - easeIn(2 - 2 * t) / 2;
        };
        easing['easeOutIn' + name] = function (t) {
            return t < 0.5 ? easeOut(2 * t) / 2 : 0.5 + easeIn(2 * t - 1) / 2;
        };
    });

    // Names compare without regard to case: hand-edited projects are not always exact.
    var easingByLowerName = {};
    Object.keys(easing).forEach(function (name) { easingByLowerName[name.toLowerCase()] = easing[name]; });

    function easingFor(name) {
        if (!name) return easing.easeInOutBack;
        return easingByLowerName[name.toLowerCase()] || easing.linear;
    }

    /* ---------------------------------------------------------------- configuration */

    var ENTITIES = { lt: '<', gt: '>', amp: '&', quot: '"', apos: "'" };

    // Values reach the configuration unescaped (a link with "&" in its query is common), so a bare
    // "&" stays as it is and only well-formed references are decoded.
    function decodeEntities(text) {
        return text.replace(/&(#x[0-9a-fA-F]+|#[0-9]+|[a-zA-Z]+);/g, function (whole, ref) {
            if (ref.charAt(0) === '#') {
                var code = ref.charAt(1) === 'x' || ref.charAt(1) === 'X'
                    ? parseInt(ref.slice(2), 16) : parseInt(ref.slice(1), 10);
                return code > 0 && code <= 0x10FFFF ? String.fromCodePoint(code) : whole;
            }
            return Object.prototype.hasOwnProperty.call(ENTITIES, ref) ? ENTITIES[ref] : whole;
        });
    }

    function showSpaces(text) {
        return text.replace(HARD_SPACE, '\u00A0');
    }

    // The anchor start tags that the publisher lets through inside texts.
    var ANCHOR_START = /<a(\s+[:A-Z_a-z][:A-Z_a-z\-.]*\s*=\s*("[^<&"]*"|'[^<&']*'))*\s*>/;
    var ANCHOR_ATTRIBUTE = /([:A-Z_a-z][:A-Z_a-z\-.]*)\s*=\s*("([^<&"]*)"|'([^<&']*)')/g;
    var ANCHOR_KEEP = { href: true, target: true, title: true, rel: true, hreflang: true };

    // One text line of a caption: plain text plus anchors. Built node by node, never as markup,
    // so that nothing in a text can run script; anchors keep only their link attributes.
    function parseRichText(source) {
        var parts = [];
        var rest = source;
        for (;;) {
            var match = ANCHOR_START.exec(rest);
            var end = match ? rest.indexOf('</a>', match.index + match[0].length) : -1;
            if (!match || end < 0) break;
            if (match.index > 0) parts.push({ text: decodeEntities(rest.slice(0, match.index)) });
            var attributes = {};
            var attr;
            ANCHOR_ATTRIBUTE.lastIndex = 0;
            while ((attr = ANCHOR_ATTRIBUTE.exec(match[0])) !== null) {
                var name = attr[1].toLowerCase();
                if (ANCHOR_KEEP[name]) {
                    var value = attr[3] !== undefined ? attr[3] : attr[4];
                    attributes[name] = decodeEntities(value).replace(HARD_SPACE, ' ').trim();
                }
            }
            var content = decodeEntities(rest.slice(match.index + match[0].length, end));
            // A link that may not be followed keeps its text.
            if (attributes.href !== undefined && !isAllowedLink(attributes.href)) parts.push({ text: content });
            else parts.push({ text: content, link: attributes });
            rest = rest.slice(end + 4);
        }
        if (rest) parts.push({ text: decodeEntities(rest) });
        return parts;
    }

    // Only web and mail links and links within the site are followed. A configuration written by
    // hand or by an older publisher may hold script or data links, which would run in the page.
    // Browsers drop tabs and line breaks inside a link and control characters before it, so
    // these do not hide a scheme.
    function isAllowedLink(link) {
        var text = String(link).replace(/[\t\n\r]/g, '').replace(/^[\u0000-\u0020]+/, '');
        var scheme = /^([A-Za-z][A-Za-z0-9+.-]*):/.exec(text);
        return !scheme || /^(https?|mailto)$/i.test(scheme[1]);
    }

    function isPlaceholder(value) {
        return /^\$[^$\s]*\$$/.test(value);
    }

    function parseRecord(fileName, body) {
        var record = { file: decodeEntities(fileName), link: '', target: '', direction: '', segments: 0,
                       headlines: [], paragraphs: [] };
        var go = /<goLink(?:\s+target\s*=\s*"([\s\S]*?)")?\s*>([\s\S]*?)<\/goLink>/.exec(body);
        if (go) {
            record.target = decodeEntities(go[1] || '').replace(HARD_SPACE, ' ').trim();
            record.link = decodeEntities(go[2]).replace(HARD_SPACE, ' ').trim();
            if (!isAllowedLink(record.link)) record.link = '';
        }
        var dir = /<rDirection>([\s\S]*?)<\/rDirection>/.exec(body);
        if (dir) record.direction = decodeEntities(dir[1]).replace(HARD_SPACE, ' ').trim().toLowerCase();
        var seg = /<segments>([\s\S]*?)<\/segments>/.exec(body);
        if (seg) record.segments = parseInt(seg[1].replace(HARD_SPACE, ' '), 10) || 0;
        var text = /<Text>([\s\S]*)<\/Text>/.exec(body);
        if (text) {
            var line = /<(headline|paragraph)>([\s\S]*?)<\/\1>/g;
            var m;
            while ((m = line.exec(text[1])) !== null) {
                (m[1] === 'headline' ? record.headlines : record.paragraphs).push(parseRichText(m[2]));
            }
        }
        return record;
    }

    // Reads the configuration leniently: values and links arrive unescaped, so the text is not
    // necessarily well-formed XML, and a strict parser would lose the whole gallery over one "&".
    function parseConfig(text) {
        var settings = {};
        var gallery = /<Gallery>([\s\S]*?)<\/Gallery>/.exec(text);
        if (gallery) {
            var setting = /<([A-Za-z_][\w.-]*)>([\s\S]*?)<\/\1>/g;
            var m;
            while ((m = setting.exec(gallery[1])) !== null) {
                if (!isPlaceholder(m[2].trim())) settings[m[1]] = decodeEntities(m[2]);
            }
        }
        var images = [];
        var list = /<Images>([\s\S]*)<\/Images>/.exec(text);
        var recordPattern = /<Image\s+Filename\s*=\s*"([^"]*)"\s*>([\s\S]*?)<\/Image>/g;
        var r;
        while (list && (r = recordPattern.exec(list[1])) !== null) {
            if (r[1]) images.push(parseRecord(r[1], r[2]));
        }
        return { settings: settings, images: images };
    }

    function Settings(values) {
        this.values = values;
    }
    Settings.prototype.text = function (name, fallback) {
        var v = this.values[name];
        return v === undefined ? fallback : v.trim();
    };
    Settings.prototype.number = function (name, fallback) {
        var v = parseFloat(this.text(name, ''));
        return isFinite(v) ? v : fallback;
    };
    Settings.prototype.flag = function (name, fallback) {
        var v = this.text(name, undefined);
        if (v === undefined) return fallback;
        v = v.toLowerCase();
        return !(v === '' || v === '0' || v === 'false');
    };
    // Colours come as "0x" and up to six hex digits, or as "#rrggbb".
    Settings.prototype.color = function (name, fallback) {
        var v = this.text(name, '');
        var m = /^(?:0x|#)([0-9a-fA-F]{1,6})$/.exec(v);
        if (!m) return fallback;
        var hex = m[1];
        if (v.charAt(0) === '#' && hex.length === 3) hex = hex.replace(/./g, '$&$&');
        while (hex.length < 6) hex = '0' + hex;
        return '#' + hex.toLowerCase();
    };

    /* ---------------------------------------------------------------- small DOM helpers */

    function element(tag, className, parent) {
        var e = document.createElement(tag);
        if (className) e.className = className;
        if (parent) parent.appendChild(e);
        return e;
    }

    function icon(shape) {
        var svg = document.createElementNS(SVG_NS, 'svg');
        svg.setAttribute('viewBox', '0 0 24 24');
        svg.setAttribute('aria-hidden', 'true');
        svg.setAttribute('focusable', 'false');
        shape.forEach(function (d) {
            var path = document.createElementNS(SVG_NS, 'path');
            path.setAttribute('d', d);
            svg.appendChild(path);
        });
        return svg;
    }

    var ICONS = {
        prev: ['M15 4 L7 12 L15 20 L17 18 L11 12 L17 6 Z'],
        next: ['M9 4 L17 12 L9 20 L7 18 L13 12 L7 6 Z'],
        pause: ['M6 5 H10 V19 H6 Z', 'M14 5 H18 V19 H14 Z'],
        play: ['M7 4 L20 12 L7 20 Z'],
        sound: ['M3 9 H7 L12 5 V19 L7 15 H3 Z', 'M15 8 Q18 12 15 16 L16.5 17 Q20.5 12 16.5 7 Z']
    };

    function cssUrl(url) {
        return 'url("' + url.replace(/["\\\n]/g, function (c) { return '\\' + c.charCodeAt(0).toString(16) + ' '; }) + '")';
    }

    function appendRichText(parent, parts) {
        parts.forEach(function (part) {
            var text = document.createTextNode(showSpaces(part.text));
            if (!part.link) { parent.appendChild(text); return; }
            var a = element('a', null, parent);
            Object.keys(part.link).forEach(function (name) { a.setAttribute(name, part.link[name]); });
            if (a.target === '_blank' && !a.rel) a.rel = 'noopener';
            a.appendChild(text);
        });
    }

    function plainText(lines) {
        return lines.map(function (parts) {
            return showSpaces(parts.map(function (p) { return p.text; }).join('')).trim();
        }).filter(Boolean).join(' ');
    }

    function clamp01(v) { return v < 0 ? 0 : v > 1 ? 1 : v; }

    function reducedMotion() {
        return !!(global.matchMedia && global.matchMedia('(prefers-reduced-motion: reduce)').matches);
    }

    var DIRECTIONS = ['up', 'right', 'down', 'left'];

    /* ---------------------------------------------------------------- the player */

    function Player(root, options) {
        this.root = root;
        this.options = options || {};
        this.suffix = String(this.options.suffix || '');
        this.imageFolder = this.options.images || ('data/images' + this.suffix + '/');
        this.index = -1;
        this.heading = -1;
        this.state = 'loading';
        this.pausedBy = {};
        this.timer = null;
        this.pending = null;
        this.loads = {};
        this.loadedImages = {};
        this.broken = {};
        this.listeners = [];
    }

    Player.prototype.setState = function (state) {
        this.state = state;
        this.root.setAttribute('data-tesra-state', state);
    };

    // Every listener the player adds goes through here, so that destroy() can take it away again.
    Player.prototype.listen = function (target, type, fn, capture) {
        target.addEventListener(type, fn, capture);
        this.listeners.push([target, type, fn, capture]);
    };

    Player.prototype.unlisten = function (target, type, fn, capture) {
        target.removeEventListener(type, fn, capture);
        this.listeners = this.listeners.filter(function (l) {
            return !(l[0] === target && l[1] === type && l[2] === fn && l[3] === capture);
        });
    };

    // For pages that take the gallery out again: stops everything the player started, removes its
    // listeners and elements and lets go of the pictures it loaded. The gallery element stays,
    // empty.
    Player.prototype.destroy = function () {
        if (this.destroyed) return;
        this.destroyed = true;
        this.listeners.forEach(function (l) { l[0].removeEventListener(l[1], l[2], l[3]); });
        this.listeners = [];
        if (this.resizeObserver) this.resizeObserver.disconnect();
        this.resizeObserver = null;
        if (this.timer) clearTimeout(this.timer);
        this.timer = null;
        this.stopLoadingSoon();
        this.prepared = null;
        this.endTurn();
        if (this.audio) {
            this.audio.pause();
            this.audio.removeAttribute('src');
            this.audio = null;
        }
        this.dropLoads([]);
        if (this.stage) this.stage.textContent = '';
        var root = this.root;
        ['role', 'aria-roledescription', 'aria-label', 'data-tesra-index', 'data-tesra-state', 'data-tesra-paused',
         'data-tesra-direction'].forEach(function (name) { root.removeAttribute(name); });
        if (this.addedTabIndex) root.removeAttribute('tabindex');
        root.classList.remove('tesra-gallery', 'tesra-g' + (this.settings ? this.settings.text('GallerySuffix', this.suffix) : this.suffix));
        if (players[this.suffix] === this) delete players[this.suffix];
        this.state = 'destroyed';
    };

    // Keeps the pictures with the given indexes, lets the others go (the browser's cache may still
    // have them; asking again loads them again).
    Player.prototype.dropLoads = function (keep) {
        var self = this;
        Object.keys(this.loads).forEach(function (i) {
            if (keep.indexOf(Number(i)) >= 0) return;
            var img = self.images && self.loadedImages[i];
            if (img) img.removeAttribute('src');
            delete self.loads[i];
            delete self.loadedImages[i];
        });
    };

    Player.prototype.goTo = function (i) { this.go(i); };

    Player.prototype.readConfig = function () {
        var id = this.options.config;
        var carrier = id && document.getElementById(id);
        if (carrier) return Promise.resolve(carrier.textContent);
        var file = this.options.configFile;
        // Browsers refuse reading local files from a page opened from disk; such pages carry
        // their configuration inline.
        if (file && /^https?:$/.test(location.protocol)) {
            return fetch(file).then(function (response) {
                if (!response.ok) throw new Error('HTTP ' + response.status);
                return response.arrayBuffer();
            }).then(decodeConfig);
        }
        return Promise.reject(new Error('no configuration found'));
    };

    // The file is written in the page's character set, which its XML declaration names.
    function decodeConfig(bytes) {
        var head = new TextDecoder('windows-1252').decode(bytes.slice(0, 200));
        var declared = /encoding\s*=\s*["']([\w.:-]+)["']/.exec(head);
        var decoder;
        try {
            decoder = new TextDecoder(declared ? declared[1] : 'utf-8');
        } catch (e) {
            decoder = new TextDecoder('utf-8');
        }
        return decoder.decode(bytes);
    }

    Player.prototype.init = function () {
        var self = this;
        this.setState('loading');
        this.readConfig().then(function (text) {
            if (self.destroyed) return undefined;
            var config = parseConfig(text);
            self.images = config.images;
            self.settings = new Settings(config.settings);
            if (!self.images.length) throw new Error('the configuration lists no pictures');
            self.build();
            return self.show(0, 'none');
        }).catch(function (error) {
            // The first picture written by the page stays as it is.
            self.setState('failed');
            if (global.console) console.warn('tesra gallery ' + self.suffix + ': ' + error.message);
        });
    };

    Player.prototype.imageUrl = function (i) {
        return this.imageFolder + this.images[i].file;
    };

    Player.prototype.load = function (i) {
        var self = this;
        if (!this.loads[i]) {
            this.loads[i] = new Promise(function (resolve, reject) {
                var img = new Image();
                self.loadedImages[i] = img;
                img.onload = function () {
                    if (self.loadedImages[i] !== img) return;
                    delete self.broken[i];
                    resolve(img);
                };
                img.onerror = function () {
                    // A picture let go of meanwhile is no failure.
                    if (self.loadedImages[i] !== img) return;
                    // Passed over from now on; asking for it again later tries once more.
                    delete self.loads[i];
                    self.broken[i] = true;
                    reject(new Error('cannot load ' + self.imageUrl(i)));
                };
                img.src = self.imageUrl(i);
            }).then(function (img) {
                return img.decode ? img.decode().then(function () { return img; }, function () { return img; }) : img;
            });
        }
        return this.loads[i];
    };

    Player.prototype.build = function () {
        var s = this.settings;
        var self = this;
        var W = Math.max(1, Math.round(s.number('ImageWidth', 640)));
        var H = Math.max(1, Math.round(s.number('ImageHeight', 360)));
        // The published size; the picture is shown smaller where the page is narrower.
        this.W = W;
        this.H = H;
        this.w = W;
        this.h = H;
        this.scale = 1;

        var root = this.root;
        root.classList.add('tesra-gallery', 'tesra-g' + s.text('GallerySuffix', this.suffix));
        root.style.backgroundColor = s.color('BackgroundColor', '#ffffff');
        root.style.maxWidth = '100%';
        if (!root.hasAttribute('tabindex')) {
            root.tabIndex = 0;
            this.addedTabIndex = true;
        }
        root.setAttribute('role', 'region');
        root.setAttribute('aria-roledescription', 'slideshow');
        root.setAttribute('aria-label', s.text('GalleryName', '') || 'Gallery');

        var stage = root.querySelector('.tesra-stage') || element('div', 'tesra-stage', root);
        var fallback = stage.querySelector('img');
        stage.textContent = '';
        stage.removeAttribute('style');
        this.stage = stage;

        var frame = element('div', 'tesra-frame', stage);
        this.frame = frame;

        var shadow = element('div', 'tesra-shadow', frame);
        if (s.number('NoShadow', 0) === 1) shadow.hidden = true;
        this.shadow = shadow;

        var view = element('div', 'tesra-view', frame);
        view.style.backgroundColor = s.color('StartBackground', '#cccccc');
        view.setAttribute('role', 'group');
        view.setAttribute('aria-roledescription', 'slide');
        this.view = view;

        // Below the picture: the next turn's segments wait there, built and drawn ahead.
        this.turnLayer = element('div', 'tesra-turn', view);
        var link = element('a', 'tesra-link', view);
        var picture = fallback || new Image();
        picture.className = 'tesra-picture';
        picture.removeAttribute('style');
        picture.alt = '';
        picture.draggable = false;
        link.appendChild(picture);
        this.link = link;
        this.picture = picture;

        this.fade = element('img', 'tesra-fade', view);
        this.fade.alt = '';
        this.fade.hidden = true;

        var clip = element('div', 'tesra-caption-clip', view);
        var caption = element('div', 'tesra-caption', clip);
        // Announced only while the show stands still or the visitor changes pictures; a screen
        // reader would otherwise read out every automatic change.
        caption.setAttribute('aria-live', 'off');
        caption.classList.add(s.text('DescType', 'upDown').toLowerCase() === 'fade' ? 'tesra-fade-in' : 'tesra-slide-in');
        caption.style.backgroundColor = s.color('TextBackground', '#333333');
        this.descriptions = s.flag('DescEnabled', true) && s.text('DescType', 'upDown') !== '';
        caption.hidden = true;
        this.caption = caption;

        if (s.number('NoLogo', 0) !== 1 && s.text('LogoText', '')) {
            var mark = element('a', 'tesra-watermark', view);
            mark.textContent = s.text('LogoText', '');
            var logoLink = s.text('LogoLink', '');
            if (logoLink && isAllowedLink(logoLink)) {
                mark.href = logoLink;
                mark.target = '_blank';
                mark.rel = 'noopener';
            }
        }

        var loading = element('div', 'tesra-loading', view);
        var logoFile = s.text('LogoFile', '');
        if (logoFile) {
            var logo = element('img', 'tesra-logo', loading);
            logo.alt = '';
            logo.src = logoFile;
        } else {
            element('div', 'tesra-spinner', loading);
        }
        this.loading = loading;
        this.message = element('div', 'tesra-message', view);
        this.message.setAttribute('role', 'alert');
        this.message.hidden = true;
        // The page's own first picture may be the one missing; no broken-picture icon meanwhile.
        picture.style.visibility = 'hidden';

        if (s.flag('ShowControls', true)) this.buildControls(frame);

        this.observeSize();
        this.listen(root, 'keydown', function (e) { self.onKey(e); });
        this.listen(root, 'pointerenter', function () { self.setPaused('pointer', true); });
        this.listen(root, 'pointerleave', function () { self.setPaused('pointer', false); });
        // Focus pauses the show only when it came from the keyboard: a mouse click leaves the
        // clicked button focused, and the show would stay paused with nothing saying so.
        this.listen(root, 'pointerdown', function () { self.pointerFocus = true; }, true);
        this.listen(root, 'keydown', function () { self.pointerFocus = false; }, true);
        this.listen(root, 'focusin', function () {
            if (!self.pointerFocus && !self.playWhileFocused) self.setPaused('focus', true);
        });
        this.listen(root, 'focusout', function (e) {
            if (root.contains(e.relatedTarget)) return;
            self.pointerFocus = false;
            self.playWhileFocused = false;
            self.setPaused('focus', false);
        });
        this.listen(document, 'visibilitychange', function () { self.setPaused('hidden', document.hidden); });
        // Moving pictures are what reduced motion asks to avoid: the visitor starts the show.
        if (reducedMotion()) this.pausedBy.user = true;
        this.setPaused('hidden', document.hidden);
        this.listenSwipe(view);
        this.setupSound();
    };

    Player.prototype.buildControls = function (frame) {
        var self = this;
        var bar = element('div', 'tesra-controls', frame);
        function button(name, label, action) {
            var b = element('button', 'tesra-button tesra-' + name, bar);
            b.type = 'button';
            b.setAttribute('aria-label', label);
            b.title = label;
            b.appendChild(icon(ICONS[name === 'toggle' ? 'pause' : name]));
            self.listen(b, 'click', action);
            return b;
        }
        this.prevButton = button('prev', 'Previous', function () { self.prev(); });
        // One picture has nothing to play.
        if (this.images.length > 1) this.toggleButton = button('toggle', 'Pause', function () { self.toggle(); });
        this.nextButton = button('next', 'Next', function () { self.next(); });
        this.controls = bar;
    };

    // Stopped by the visitor or by keyboard focus: the toggle offers to play. The pointer over the
    // gallery and a hidden tab only hold the show while they last.
    Player.prototype.stopped = function () {
        return !!(this.pausedBy.user || this.pausedBy.focus);
    };

    Player.prototype.toggle = function () {
        if (!this.stopped()) { this.setPaused('user', true); return; }
        // Asked to play while focus is inside: focus moving between the controls keeps it playing.
        if (this.pausedBy.focus) this.playWhileFocused = true;
        delete this.pausedBy.focus;
        this.setPaused('user', false);
    };

    // The label alone says what the button does; a pressed state besides it would read
    // "Play, pressed".
    Player.prototype.updateToggle = function () {
        if (!this.toggleButton) return;
        var paused = this.stopped();
        var label = paused ? 'Play' : 'Pause';
        if (this.toggleButton.getAttribute('aria-label') === label) return;
        this.toggleButton.setAttribute('aria-label', label);
        this.toggleButton.title = label;
        this.toggleButton.replaceChild(icon(ICONS[paused ? 'play' : 'pause']), this.toggleButton.firstChild);
    };

    Player.prototype.setupSound = function () {
        var s = this.settings;
        var file = s.text('SoundFile', '');
        if (!s.flag('PlaySound', false) || !file) return;
        var self = this;
        // Browsers let a page play sound only after a gesture: the first click starts it.
        this.soundOn = true;
        if (this.controls) {
            this.soundButton = element('button', 'tesra-button tesra-sound', this.controls);
            this.soundButton.type = 'button';
            this.soundButton.setAttribute('aria-label', 'Sound');
            this.soundButton.title = 'Sound';
            this.soundButton.setAttribute('aria-pressed', 'true');
            this.soundButton.appendChild(icon(ICONS.sound));
            this.listen(this.soundButton, 'click', function (e) {
                e.stopPropagation();
                self.soundOn = !self.soundOn;
                self.soundButton.setAttribute('aria-pressed', self.soundOn ? 'true' : 'false');
                self.playSound();
            });
        }
        var first = function () {
            self.unlisten(document, 'click', first, true);
            self.playSound();
        };
        this.listen(document, 'click', first, true);
    };

    Player.prototype.playSound = function () {
        if (!this.audio) {
            this.audio = new Audio(this.settings.text('SoundFile', ''));
            this.audio.loop = true;
        }
        if (this.soundOn) {
            var playing = this.audio.play();
            if (playing && playing.catch) playing.catch(function () {});
        } else {
            this.audio.pause();
        }
    };

    // The picture takes the width the page gives the gallery, up to its published size (beyond it
    // only when the page asks with the start option `upscale`), keeping its proportions. Controls
    // and caption texts keep their own sizes, so they stay readable and easy to hit on a phone.
    Player.prototype.layout = function () {
        var s = this.settings;
        var available = this.root.clientWidth || Math.floor(this.W * 1.5);
        var scale = available / this.W;
        if (!this.options.upscale) scale = Math.min(1, scale);
        var w = Math.max(1, Math.round(this.W * scale));
        var h = Math.max(1, Math.round(this.H * scale));
        if (w !== this.w || h !== this.h) this.dropPrepared();
        this.scale = scale;
        this.w = w;
        this.h = h;
        var bar = this.controls;
        var barH = bar ? bar.offsetHeight || 34 : 0;
        // Above and below the picture: room for its shadow and for a turn's segments (the gallery
        // box clips what reaches further), as much as the page's box has at the published size.
        var margin = Math.round((h * 0.1 + 100 - (bar ? 44 : 0)) / 2);
        var left = Math.max(0, Math.round((available - w) / 2));
        var height = margin + h + (bar ? 10 + barH : 0) + margin;
        this.frame.style.width = available + 'px';
        this.frame.style.height = height + 'px';
        this.root.style.height = height + 'px';
        var place = function (e, x, y, width, height) {
            e.style.left = x + 'px';
            e.style.top = y + 'px';
            e.style.width = width + 'px';
            if (height !== undefined) e.style.height = height + 'px';
        };
        place(this.shadow, left - 24, margin - 24, w + 48, h + 48);
        place(this.view, left, margin, w, h);
        if (bar) place(bar, left, margin + h + 10, w);
        this.turnLayer.style.perspective = Math.round(Math.max(w, h) * 2.5) + 'px';
        var caption = this.caption;
        caption.style.left = Math.round(s.number('DescOffset', 0) * scale) + 'px';
        caption.style.width = Math.round(Math.max(0, s.number('DescWidth', this.W)) * scale) + 'px';
        caption.style.minHeight = Math.round(Math.max(0, s.number('DescHeight', 60)) * scale) + 'px';
    };

    Player.prototype.observeSize = function () {
        var self = this;
        var fit = function () { self.layout(); };
        fit();
        if (global.ResizeObserver) {
            this.resizeObserver = new ResizeObserver(fit);
            this.resizeObserver.observe(this.root);
        } else {
            this.listen(global, 'resize', fit);
        }
    };

    Player.prototype.onKey = function (e) {
        if (e.altKey || e.ctrlKey || e.metaKey) return;
        var tag = e.target && e.target.tagName;
        if (e.key === 'ArrowLeft') { this.prev(); e.preventDefault(); }
        else if (e.key === 'ArrowRight') { this.next(); e.preventDefault(); }
        else if (e.key === 'Home' || e.key === 'End') {
            var edge = this.edge(e.key === 'End');
            if (edge >= 0) this.go(edge);
            e.preventDefault();
        }
        else if ((e.key === ' ' || e.key === 'Spacebar') && tag !== 'BUTTON' && tag !== 'A') {
            this.toggle();
            e.preventDefault();
        }
    };

    Player.prototype.listenSwipe = function (view) {
        var self = this;
        var start = null;
        self.listen(view, 'pointerdown', function (e) {
            // A swipe that moved far may end without a click; the next gesture starts afresh.
            self.swiped = false;
            start = e.pointerType === 'mouse' ? null : { x: e.clientX, y: e.clientY };
        });
        self.listen(view, 'pointerup', function (e) {
            if (!start) return;
            var dx = e.clientX - start.x;
            var dy = e.clientY - start.y;
            start = null;
            if (Math.abs(dx) > 40 && Math.abs(dx) > Math.abs(dy) * 1.5) {
                self.swiped = true;
                if (dx < 0) self.next(); else self.prev();
            }
        });
        self.listen(view, 'pointercancel', function () { start = null; });
        // A swipe ends with a click on the picture's link; it must not follow the link.
        this.listen(this.link, 'click', function (e) {
            if (self.swiped) { self.swiped = false; e.preventDefault(); }
        });
    };

    Player.prototype.setPaused = function (reason, on) {
        if (on) this.pausedBy[reason] = true; else delete this.pausedBy[reason];
        var paused = Object.keys(this.pausedBy).length > 0;
        this.root.setAttribute('data-tesra-paused', paused ? Object.keys(this.pausedBy).sort().join(' ') : '');
        this.updateToggle();
        if (this.caption) this.caption.setAttribute('aria-live', paused ? 'polite' : 'off');
        this.schedule();
    };

    Player.prototype.isPaused = function () {
        return Object.keys(this.pausedBy).length > 0;
    };

    Player.prototype.loops = function () {
        return this.settings.flag('AutoLoop', true);
    };

    // The neighbours of picture i, passing over pictures that failed to load; -1 for none.
    Player.prototype.step = function (i, by) {
        var count = this.images.length;
        for (var k = 1; k < count; k++) {
            var j = i + by * k;
            if (j < 0 || j >= count) {
                if (!this.loops()) return -1;
                j = (j + count) % count;
            }
            if (j === i) return -1;
            if (!this.broken[j]) return j;
        }
        return -1;
    };

    Player.prototype.nextIndex = function (i) { return this.step(i, 1); };
    Player.prototype.prevIndex = function (i) { return this.step(i, -1); };

    // The first (or last) picture that has not failed to load; -1 for none.
    Player.prototype.edge = function (last) {
        var count = this.images.length;
        for (var k = 0; k < count; k++) {
            var j = last ? count - 1 - k : k;
            if (!this.broken[j]) return j;
        }
        return -1;
    };

    // Counted from the picture being shown or already asked for, so that quick presses add up.
    // auto: asked for by autoplay rather than by the visitor.
    Player.prototype.next = function (auto) {
        var from = this.pending !== null ? this.pending : this.heading;
        var to = this.nextIndex(from);
        if (to >= 0) this.go(to, auto === true);
    };

    Player.prototype.prev = function () {
        var from = this.pending !== null ? this.pending : this.heading;
        var to = this.prevIndex(from);
        if (to >= 0) this.go(to);
    };

    Player.prototype.pause = function () { this.setPaused('user', true); };
    Player.prototype.play = function () {
        if (this.pausedBy.focus) this.playWhileFocused = true;
        delete this.pausedBy.focus;
        this.setPaused('user', false);
    };

    Player.prototype.schedule = function () {
        var self = this;
        if (this.timer) { clearTimeout(this.timer); this.timer = null; }
        if (this.destroyed || !this.images || this.state !== 'idle' || this.isPaused() || this.images.length < 2) return;
        if (this.nextIndex(this.index) < 0) return;
        var delay = Math.max(0, this.settings.number('AutoPlayDelay', 3)) * 1000;
        this.timer = setTimeout(function () {
            self.timer = null;
            self.next(true);
        }, delay);
    };

    Player.prototype.go = function (i, auto) {
        if (this.destroyed || !this.images || i < 0 || i >= this.images.length) return;
        this.userDriven = auto !== true;
        if (this.state !== 'idle') {
            // One change at a time: the last request made during a change runs after it.
            if (this.state !== 'loading' && this.state !== 'failed') this.pending = i;
            return;
        }
        if (i === this.index) return;
        if (this.timer) { clearTimeout(this.timer); this.timer = null; }
        this.show(i, reducedMotion() ? 'fade' : 'turn');
    };

    Player.prototype.show = function (i, how) {
        var self = this;
        var from = this.index;
        this.heading = i;
        this.setState(how === 'none' ? 'loading' : 'waiting');
        if (how !== 'none') this.showLoadingSoon();
        return this.load(i).then(function (img) {
            if (self.destroyed) return undefined;
            self.stopLoadingSoon();
            if (how !== 'none') self.loading.hidden = true;
            if (how === 'turn') return self.turn(from, i, img);
            if (how === 'fade') return self.crossFade(i);
            return undefined;
        }).then(function () {
            return self.destroyed ? undefined : self.settle(i);
        }, function (error) {
            if (self.destroyed) return undefined;
            if (global.console) console.warn('tesra gallery ' + self.suffix + ': ' + error.message);
            self.stopLoadingSoon();
            self.loading.hidden = true;
            self.broken[i] = true;
            if (self.index < 0) {
                // Nothing shown yet: the gallery opens with the first picture that loads.
                var following = self.nextIndex(i);
                if (following >= 0) return self.show(following, 'none');
                self.showFailure();
                return undefined;
            }
            self.updateButtons();
            self.setState(self.index < 0 ? 'failed' : 'idle');
            self.heading = self.index;
            self.pending = null;
            self.schedule();
        });
    };

    // A picture that arrives quickly shows no indicator; one that keeps the visitor waiting does.
    var LOADING_DELAY_MS = 400;

    Player.prototype.showLoadingSoon = function () {
        var self = this;
        this.stopLoadingSoon();
        this.loadingTimer = setTimeout(function () {
            self.loadingTimer = null;
            if (self.destroyed) return;
            if (self.state === 'waiting') self.loading.hidden = false;
        }, LOADING_DELAY_MS);
    };

    Player.prototype.stopLoadingSoon = function () {
        if (this.loadingTimer) { clearTimeout(this.loadingTimer); this.loadingTimer = null; }
    };

    // Not one picture loads: say so instead of a spinner that never ends.
    Player.prototype.showFailure = function () {
        this.heading = -1;
        this.pending = null;
        this.loading.hidden = true;
        this.picture.style.visibility = 'hidden';
        this.message.textContent = 'The pictures of this gallery cannot be loaded.';
        this.message.hidden = false;
        this.updateButtons();
        this.setState('failed');
    };

    // The picture i is now the one shown: put it into the plain picture element, caption, link,
    // and prepare the next change.
    Player.prototype.settle = function (i) {
        var self = this;
        var record = this.images[i];
        var url = this.imageUrl(i);
        var done = function () {
            if (self.destroyed) return;
            self.index = i;
            self.root.setAttribute('data-tesra-index', String(i));
            self.view.setAttribute('aria-label', (i + 1) + ' of ' + self.images.length);
            self.endTurn();
            self.fade.hidden = true;
            self.picture.style.visibility = '';
            self.loading.hidden = true;
            self.view.style.backgroundColor = 'transparent';
            self.updateLink(record);
            self.updateCaption(record);
            self.updateButtons();
            var following = self.nextIndex(i);
            // Only the pictures around this one stay loaded: a long gallery would otherwise keep
            // every picture it showed.
            self.dropLoads([i, following, self.prevIndex(i)]);
            if (following >= 0) {
                self.load(following).then(function () {
                    if (self.index === i && self.state === 'idle') self.prepareTurn(i, following);
                }, function () {});
            }
            self.setState('idle');
            self.root.dispatchEvent(new CustomEvent('tesra-change', {
                bubbles: true, detail: { index: i, count: self.images.length }
            }));
            var pending = self.pending;
            self.pending = null;
            if (pending !== null && pending !== i) self.go(pending);
            else self.schedule();
        };
        if (this.picture.getAttribute('src') === url && this.picture.complete && this.picture.naturalWidth) {
            done();
            return Promise.resolve();
        }
        this.picture.src = url;
        var ready = this.picture.decode ? this.picture.decode() : Promise.resolve();
        return ready.then(done, done);
    };

    Player.prototype.updateLink = function (record) {
        var link = record.link;
        if (link) {
            this.link.href = link;
            if (record.target && record.target !== '_self') {
                this.link.target = record.target;
                if (record.target === '_blank') this.link.rel = 'noopener';
            } else {
                this.link.removeAttribute('target');
                this.link.removeAttribute('rel');
            }
        } else {
            this.link.removeAttribute('href');
            this.link.removeAttribute('target');
            this.link.removeAttribute('rel');
        }
        // The caption may be off, or not yet read: the picture says what it shows by itself.
        this.picture.alt = plainText(record.headlines) || plainText(record.paragraphs);
    };

    Player.prototype.updateCaption = function (record) {
        var caption = this.caption;
        caption.setAttribute('aria-live', this.userDriven || this.isPaused() ? 'polite' : 'off');
        caption.classList.remove('tesra-shown');
        caption.textContent = '';
        var hasText = this.descriptions && (plainText(record.headlines) || plainText(record.paragraphs));
        if (!hasText) { caption.hidden = true; return; }
        var lines = function (list, className) {
            list.forEach(function (parts) {
                if (plainText([parts])) appendRichText(element('div', className, caption), parts);
            });
        };
        lines(record.headlines, 'tesra-head');
        lines(record.paragraphs, 'tesra-para');
        caption.hidden = false;
        // Start from the hidden position, then let the style's transition bring the caption in.
        void caption.offsetHeight;
        caption.classList.add('tesra-shown');
    };

    Player.prototype.updateButtons = function () {
        if (!this.prevButton) return;
        this.prevButton.disabled = this.prevIndex(this.index) < 0;
        this.nextButton.disabled = this.nextIndex(this.index) < 0;
    };

    Player.prototype.hideCaption = function () {
        this.caption.classList.remove('tesra-shown');
        this.caption.hidden = true;
    };

    // Runs frame(progress) on every animation frame for duration seconds; resolves at the end.
    Player.prototype.animate = function (duration, frame) {
        return new Promise(function (resolve) {
            var start = null;
            function step(now) {
                if (start === null) start = now;
                var t = duration > 0 ? (now - start) / 1000 : Infinity;
                frame(Math.min(t, duration));
                if (t >= duration) resolve(); else requestAnimationFrame(step);
            }
            requestAnimationFrame(step);
        });
    };

    Player.prototype.crossFade = function (i) {
        var self = this;
        this.setState('fading');
        this.hideCaption();
        var fade = this.fade;
        fade.src = this.imageUrl(i);
        fade.style.opacity = '0';
        fade.hidden = false;
        var time = Math.min(1, Math.max(0, this.settings.number('TweenTime', 1.2)));
        return this.animate(time, function (t) {
            fade.style.opacity = String(time > 0 ? clamp01(t / time) : 1);
        });
    };

    // The way picture `to` turns in: its own direction, else the gallery's; `random` (or anything
    // unknown) picks one of the four each time.
    Player.prototype.directionFor = function (to) {
        var direction = this.images[to].direction || this.settings.text('RDirection', 'down').toLowerCase();
        return DIRECTIONS.indexOf(direction) < 0 ? DIRECTIONS[Math.floor(Math.random() * 4)] : direction;
    };

    Player.prototype.segmentsFor = function (to) {
        var record = this.images[to];
        var count = record.segments >= 1 && record.segments <= 99 ? record.segments
            : Math.round(this.settings.number('Segments', 5));
        return Math.min(99, Math.max(1, count || 1));
    };

    // Builds the segments of the change from picture `from` to `to` while the show stands still,
    // so that the turn's first frame has nothing left to build, decode or draw: they wait under
    // the picture, showing it exactly as it is shown.
    Player.prototype.prepareTurn = function (from, to) {
        if (reducedMotion() || !this.loads[to]) return;
        var direction = this.directionFor(to);
        var prisms = this.buildPrisms(direction, this.segmentsFor(to), this.imageUrl(from), this.imageUrl(to));
        this.prepared = { from: from, to: to, direction: direction, w: this.w, h: this.h, prisms: prisms };
    };

    Player.prototype.dropPrepared = function () {
        if (!this.prepared) return;
        this.prepared = null;
        this.endTurn();
    };

    // Cancels a turn's animations and takes its segments away.
    Player.prototype.endTurn = function () {
        (this.animations || []).forEach(function (a) { a.cancel(); });
        this.animations = [];
        if (this.turnTimer) { clearTimeout(this.turnTimer); this.turnTimer = null; }
        if (this.turnLayer) this.turnLayer.textContent = '';
    };

    // How dark (0 to 1) a picture face is when it faces `angle` degrees away from the viewer:
    // not at all facing the viewer, the most edge-on.
    var SHADE = 0.45;
    function shadeAt(angle) {
        return SHADE * (1 - Math.abs(Math.cos(angle * Math.PI / 180)));
    }

    // Keyframes per segment: the curve, the spread and the depth are sampled here and the browser
    // plays them, so a turn costs the page no work per frame.
    var SAMPLES = 30;

    Player.prototype.turn = function (from, to, img) {
        var s = this.settings;
        var prepared = this.prepared;
        this.prepared = null;
        if (!prepared || prepared.from !== from || prepared.to !== to || prepared.w !== this.w || prepared.h !== this.h) {
            var way = this.directionFor(to);
            prepared = { direction: way,
                         prisms: this.buildPrisms(way, this.segmentsFor(to), this.imageUrl(from), img.currentSrc || img.src) };
        }
        var direction = prepared.direction;
        var prisms = prepared.prisms;
        var count = prisms.length;
        var time = Math.max(0, s.number('TweenTime', 1.2));
        var delay = Math.max(0, s.number('TweenDelay', 0.1));
        var ease = easingFor(s.text('TweenType', ''));
        var expand = s.number('Expand', 20) * this.scale;
        var zDistance = s.number('ZDistance', 0) * this.scale;

        this.setState('turning');
        this.hideCaption();
        this.root.setAttribute('data-tesra-direction', direction);

        var vertical = direction === 'up' || direction === 'down';
        var sign = direction === 'down' || direction === 'left' ? -1 : 1;
        var depth = vertical ? this.h : this.w;
        var total = (count - 1) * delay + time;
        var animations = [];
        var animate = function (target, frames, k) {
            animations.push(target.animate(frames, { duration: Math.max(1, time * 1000), delay: k * delay * 1000,
                                                     fill: 'both', easing: 'linear' }));
        };
        for (var k = 0; k < count; k++) {
            var moves = [];
            var outgoing = [];
            var incoming = [];
            for (var j = 0; j <= SAMPLES; j++) {
                var linear = j / SAMPLES;
                var angle = sign * 90 * ease(linear);
                var bump = Math.sin(Math.PI * linear);
                var spread = (k - (count - 1) / 2) * expand * bump;
                // Keep the prism's nearest edge in the picture's plane, so that a turning segment
                // does not swell towards the viewer; ZDistance moves it on purpose.
                var radians = angle * Math.PI / 180;
                var reach = Math.abs(Math.cos(radians)) + Math.abs(Math.sin(radians));
                var z = -depth / 2 * reach - zDistance * bump;
                moves.push({ offset: linear, transform: vertical
                    ? 'translate3d(' + spread + 'px,0,' + z + 'px) rotateX(' + angle + 'deg)'
                    : 'translate3d(0,' + spread + 'px,' + z + 'px) rotateY(' + angle + 'deg)' });
                outgoing.push({ offset: linear, opacity: shadeAt(angle) });
                incoming.push({ offset: linear, opacity: shadeAt(angle - sign * 90) });
            }
            animate(prisms[k].element, moves, k);
            animate(prisms[k].outgoingShade, outgoing, k);
            animate(prisms[k].incomingShade, incoming, k);
        }
        this.animations = animations;
        this.picture.style.visibility = 'hidden';
        var self = this;
        return new Promise(function (resolve) {
            self.turnTimer = setTimeout(function () {
                self.turnTimer = null;
                resolve();
            }, total * 1000);
        });
    };

    // One prism per segment: the current picture in front, the next one on the face that the
    // turn brings forward, the other faces and both ends in the inner colour.
    Player.prototype.buildPrisms = function (direction, count, currentUrl, nextUrl) {
        var W = this.w;
        var H = this.h;
        var inner = this.settings.color('InnerColor', '#111111');
        var layer = this.turnLayer;
        this.endTurn();
        var vertical = direction === 'up' || direction === 'down';
        var size = W + 'px ' + H + 'px';
        var prisms = [];
        var nextFace = {
            down: 'rotateX(90deg)', up: 'rotateX(-90deg)', left: 'rotateY(90deg)', right: 'rotateY(-90deg)'
        }[direction];
        var otherFace = {
            down: 'rotateX(-90deg)', up: 'rotateX(90deg)', left: 'rotateY(-90deg)', right: 'rotateY(90deg)'
        }[direction];
        var back = vertical ? 'rotateX(180deg)' : 'rotateY(180deg)';
        for (var k = 0; k < count; k++) {
            var a = Math.round(k * (vertical ? W : H) / count);
            var b = Math.round((k + 1) * (vertical ? W : H) / count);
            var x = vertical ? a : 0;
            var y = vertical ? 0 : a;
            var w = vertical ? b - a : W;
            var h = vertical ? H : b - a;
            var half = (vertical ? H : W) / 2;
            var prism = element('div', 'tesra-prism', layer);
            // Each prism is a solid of its own, drawn over the ones further from the middle: a
            // neighbour nearer the viewer's line of sight always covers an outer one, never the
            // reverse. Left to one 3-D scene, Firefox drew end faces over the pictures.
            prism.style.zIndex = String(count - Math.abs(2 * k - (count - 1)));
            prism.style.left = x + 'px';
            prism.style.top = y + 'px';
            prism.style.width = w + 'px';
            prism.style.height = h + 'px';
            prism.style.transform = 'translate3d(0,0,' + (-half) + 'px)';
            var parts = { element: prism };
            var faces = [
                ['tesra-face tesra-outgoing', '', currentUrl, 'outgoingShade'],
                ['tesra-face tesra-incoming', nextFace + ' ', nextUrl, 'incomingShade'],
                ['tesra-face tesra-inner', otherFace + ' ', null],
                ['tesra-face tesra-inner', back + ' ', null]
            ];
            faces.forEach(function (f) {
                var face = element('div', f[0], prism);
                face.style.width = w + 'px';
                face.style.height = h + 'px';
                face.style.transform = f[1] + 'translateZ(' + half + 'px)';
                if (f[2]) {
                    face.style.backgroundImage = cssUrl(f[2]);
                    face.style.backgroundSize = size;
                    face.style.backgroundPosition = (-x) + 'px ' + (-y) + 'px';
                    // Darkens the face as it turns away from the viewer.
                    parts[f[3]] = element('div', 'tesra-shade', face);
                } else {
                    face.style.backgroundColor = inner;
                }
            });
            // The ends: squares as deep as the prism, across its short side.
            for (var e = 0; e < 2; e++) {
                var end = element('div', 'tesra-face tesra-inner tesra-end', prism);
                end.style.backgroundColor = inner;
                if (vertical) {
                    end.style.width = H + 'px';
                    end.style.height = H + 'px';
                    end.style.left = ((w - H) / 2) + 'px';
                    end.style.transform = 'rotateY(' + (e ? 90 : -90) + 'deg) translateZ(' + (w / 2) + 'px)';
                } else {
                    end.style.width = W + 'px';
                    end.style.height = W + 'px';
                    end.style.top = ((h - W) / 2) + 'px';
                    end.style.transform = 'rotateX(' + (e ? -90 : 90) + 'deg) translateZ(' + (h / 2) + 'px)';
                }
            }
            prisms.push(parts);
        }
        return prisms;
    };

    /* ---------------------------------------------------------------- start-up */

    var players = {};

    function start(root, options) {
        if (typeof root === 'string') root = document.getElementById(root);
        if (!root) return null;
        var player = new Player(root, options);
        players[player.suffix] = player;
        // The inline configuration may come later in the page than the gallery.
        if (document.readyState === 'loading') {
            document.addEventListener('DOMContentLoaded', function () { player.init(); }, { once: true });
        } else {
            player.init();
        }
        return player;
    }

    global.tesra = {
        start: start,
        players: players,
        easing: easing,
        parseConfig: parseConfig
    };
})(window);
