// The insert-into-page dialog's script inside the page it shows: reports clicks to the dialog's
// "App" object and carries out the dialog's operations on the elements of its page-structure tree.
(function () {
    'use strict';

    // The style of the highlighted element before it was highlighted.
    var saved = null;

    new QWebChannel(qt.webChannelTransport, function (channel) {
        window.App = channel.objects.App;
    });

    // The previews the dialog adds have no tree items, so they take no positions.
    function counted(el) {
        return el.id !== 'he_example' && el.id !== 'gg_example';
    }

    function position(el) {
        var i = 0;
        for (var c = el.parentElement.firstElementChild; c && c !== el; c = c.nextElementSibling) {
            if (counted(c)) ++i;
        }
        return i;
    }

    // The elements a click may select. The page's scripts are off, so instead of handler
    // attributes one listener finds the innermost of them.
    var pickable = new WeakSet();

    function selectNode(obj, ev) {
        ev.stopPropagation();
        ev.preventDefault();
        var path = [];
        for (var n = obj; n && n.tagName && n.parentElement && n.tagName !== 'BODY'; n = n.parentElement) {
            path.push(position(n));
        }
        if (window.App) window.App.getWebIndexes(path.join(','));
        return false;
    }

    document.addEventListener('click', function (ev) {
        for (var n = ev.target; n && n.nodeType === 1; n = n.parentElement) {
            if (pickable.has(n)) return selectNode(n, ev);
        }
        // Nothing to select, but a link must still not lead away.
        ev.preventDefault();
    }, true);

    function child(el, index) {
        for (var c = el.firstElementChild; c; c = c.nextElementSibling) {
            if (!counted(c)) continue;
            if (index-- === 0) return c;
        }
        return null;
    }

    // %1, %2 ... filled in literally, without the special patterns of String.replace.
    function fill(template, values) {
        for (var i = values.length; i >= 1; --i) template = template.split('%' + i).join(values[i - 1]);
        return template;
    }

    function galleryNumber(el, prefix) {
        var n = (el.id || '').substring(prefix.length);
        if (!n && el.firstElementChild) n = (el.firstElementChild.id || '').substring(prefix.length);
        return n;
    }

    // Only numbered galleries are ours: an element whose id merely starts with the prefix is not.
    function isGallery(el, cfg) {
        return el.tagName.toUpperCase() === cfg.startTag &&
            (el.id || '').toLowerCase().indexOf(cfg.prefix.toLowerCase()) === 0 &&
            /^[0-9]+$/.test(galleryNumber(el, cfg.prefix));
    }

    function examine(el, cfg) {
        var items = [];
        for (var e = el.firstElementChild; e; e = e.nextElementSibling) {
            var tag = e.tagName.toUpperCase();
            // getAttribute: an SVG element's className is not a string.
            var item = { text: tag, id: e.id || '', cls: e.getAttribute('class') || '', disabled: false,
                         gallery: false, children: [] };
            items.push(item);
            if (isGallery(e, cfg)) {
                var n = galleryNumber(e, cfg.prefix);
                item.text = cfg.treeName + n;
                item.gallery = true;
                e.setAttribute('style', 'width:600px;height:210px;');
                e.insertAdjacentHTML('beforeend', fill(cfg.disableStyle, [cfg.sample, n]));
            }
            if (tag === 'HEAD' || tag === 'BR' || tag === 'OBJECT' || tag === 'EMBED') {
                item.disabled = true;
            } else if (item.gallery) {
                pickable.add(e);
            } else {
                if (tag === 'INPUT' || tag === 'FORM') {
                    e.setAttribute('disabled', 'disabled');
                    item.disabled = true;
                } else if (tag === 'NOSCRIPT' || tag === 'IFRAME') {
                    item.disabled = true;
                } else if (tag !== 'BODY') {
                    pickable.add(e);
                }
                item.children = examine(e, cfg);
            }
        }
        return items;
    }

    window.tesraPage = {
        build: function (cfg) {
            return examine(document.documentElement, cfg);
        },
        apply: function (path, op, arg) {
            var el = document.documentElement;
            for (var k = 0; k < path.length && el; ++k) el = child(el, path[k]);
            if (!el) return false;
            switch (op) {
            case 0:
                if (el.getAttribute('style') !== 'display:none') {
                    if (saved === null) el.removeAttribute('style');
                    else el.setAttribute('style', saved);
                }
                break;
            case 1:
                saved = el.getAttribute('style');
                el.setAttribute('style', arg);
                break;
            case 2:
                el.insertAdjacentHTML('afterbegin', arg);
                break;
            case 3:
                for (var c = el.firstElementChild; c; c = c.nextElementSibling) {
                    if (c.id === 'he_example') {
                        c.remove();
                        break;
                    }
                }
                break;
            case 4:
                el.setAttribute('style', 'display:none');
                break;
            case 5:
                el.setAttribute('style', 'position:relative');
                break;
            }
            return true;
        }
    };
})();
