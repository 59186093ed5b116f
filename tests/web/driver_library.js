// A person's hands in the page, for the application suite and the backend's tests.
// Events made by a script are not trusted: the browser runs none of its own default
// actions for them (a key types nothing, Ctrl+V pastes nothing). Where the page left
// a key to the browser, these do what the browser would, through the same editing
// commands the browser's own actions take.
mergeInto(LibraryManager.library, {
    $QDT: {
        clipboard: '',
        target: function() {
            var active = document.activeElement;
            return active && active !== document.body ? active : document.body;
        },
        key: function(key, code, modifiers) {
            var init = {
                key: key, code: code, bubbles: true, cancelable: true, composed: true,
                shiftKey: !!(modifiers & 1), ctrlKey: !!(modifiers & 2), altKey: !!(modifiers & 4),
            };
            var target = QDT.target();
            var down = new KeyboardEvent('keydown', init);
            var handled = !target.dispatchEvent(down);
            if (!handled) QDT.defaultAction(QDT.target(), key, modifiers);
            var releasedOn = QDT.target();
            var released = releasedOn.dispatchEvent(new KeyboardEvent('keyup', init));
            // A button or a box clicks when its space is let go, as the browser has it.
            if (!handled && released && key == ' ' && !modifiers && releasedOn === target &&
                (target.tagName == 'BUTTON' || target.type == 'checkbox')) {
                target.click();
            }
        },
        field: function(element) { return element.tagName == 'INPUT' && element.type == 'text'; },
        // What the browser does with a key no handler took.
        defaultAction: function(target, key, modifiers) {
            var control = !!(modifiers & 2);
            if (!QDT.field(target)) return;
            if (control && key == 'a') {
                target.select();
            } else if (control && key == 'v' || (modifiers & 1) && key == 'Insert') {
                QDT.paste(target);
            } else if (key == 'Backspace') {
                document.execCommand('delete');
            } else if (key.length == 1 && !control && !(modifiers & 4)) {
                document.execCommand('insertText', false, key);
            }
        },
        paste: function(target) {
            var data = new DataTransfer();
            data.setData('text/plain', QDT.clipboard);
            var event = new ClipboardEvent('paste', {clipboardData: data, bubbles: true, cancelable: true});
            if (target.dispatchEvent(event)) document.execCommand('insertText', false, QDT.clipboard);
        },
    },
    qdt_press__deps: ['$QDT'],
    qdt_press: function(key, code, modifiers) {
        QDT.key(UTF8ToString(key), UTF8ToString(code), modifiers);
    },
    qdt_type__deps: ['$QDT'],
    qdt_type: function(text) {
        var characters = Array.from(UTF8ToString(text));
        for (var at = 0; at < characters.length; ++at) QDT.key(characters[at], '', 0);
    },
    // An input method's commit: a composition that ends with the text.
    qdt_commit__deps: ['$QDT'],
    qdt_commit: function(text) {
        var target = QDT.target();
        var value = UTF8ToString(text);
        target.dispatchEvent(new CompositionEvent('compositionstart', {bubbles: true, data: ''}));
        document.execCommand('insertText', false, value);
        target.dispatchEvent(new CompositionEvent('compositionend', {bubbles: true, data: value}));
    },
    qdt_click: function(handle) {
        var element = QD.elements[handle];
        (element.qdFocus || element).click();
    },
    qdt_press_close: function(handle) {
        QD.elements[handle].querySelector('.qd-close').click();
    },
    // The open menu's entry whose text starts so; false when there is none.
    qdt_choose_menu_entry: function(prefix) {
        var wanted = UTF8ToString(prefix);
        var items = document.querySelectorAll('.qd-menu [role=menuitem]');
        for (var at = 0; at < items.length; ++at) {
            if (items[at].textContent.indexOf(wanted) == 0) {
                items[at].click();
                return 1;
            }
        }
        return 0;
    },
    // The open menu's entries as the page shows them: how many, then each one's text
    // into QD.text with "&" before its underlined key and a tab before its keys, and its
    // command; "-" and 0 for a separator.
    qdt_menu_entry_count: function() {
        var menu = document.querySelector('.qd-menu');
        return menu ? menu.children.length : 0;
    },
    qdt_menu_entry: function(index) {
        var entry = document.querySelector('.qd-menu').children[index];
        if (entry.getAttribute('role') == 'separator') {
            QD.text = '-';
            return 0;
        }
        var name = entry.firstChild, text = '';
        for (var node = name.firstChild; node; node = node.nextSibling) {
            text += (node.nodeName == 'U' ? '&' : '') + node.textContent.replace(/&/g, '&&');
        }
        var keys = entry.querySelector('.qd-menu-keys');
        QD.text = text + (keys ? '\t' + keys.textContent : '');
        return Number(entry.dataset.command);
    },
    qdt_press_title_icon: function() {
        var win = QD.topWindow();
        var icon = win && win.querySelector('.qd-titleicon');
        if (icon) icon.dispatchEvent(new MouseEvent('mousedown', {bubbles: true, cancelable: true}));
    },
    // What a reader says of the innermost window as it opens: the texts its description
    // names, joined by spaces, into the last text.
    qdt_description: function() {
        var win = QD.topWindow();
        var ids = win && win.getAttribute('aria-describedby');
        QD.text = ids ? ids.split(' ').map(function(id) {
            return document.getElementById(id).textContent.trim();
        }).join(' ') : '';
        return QD.text.length;
    },
    // A command of the DevTools protocol on the page, which the runner sends
    // (run_page.py); answers its number, for qdt_devtools_answer.
    qdt_devtools: function(method, params) {
        QD.devToolsAnswers = QD.devToolsAnswers || {};
        window.qdtAnswer = function(id, result) {
            QD.devToolsAnswers[id] = result;
            if (QD.wake) {
                var wake = QD.wake;
                QD.wake = null;
                wake();
            }
        };
        var id = QD.devToolsAsked = (QD.devToolsAsked || 0) + 1;
        window.qdtDevTools(JSON.stringify({id: id, method: UTF8ToString(method),
                                           params: JSON.parse(UTF8ToString(params))}));
        return id;
    },
    // -1 while the command is under way; then 1 (its result as JSON in the last text), or
    // 0 (its error).
    qdt_devtools_answer: function(id) {
        var answer = QD.devToolsAnswers && QD.devToolsAnswers[id];
        if (answer === undefined) return -1;
        QD.text = JSON.stringify(answer);
        return answer.error ? 0 : 1;
    },
    // The element's box in the page's CSS pixels, "left top width height", into the last
    // text; -1 when the selector finds nothing.
    qdt_rect: function(selector) {
        var element = document.querySelector(UTF8ToString(selector));
        if (!element) return -1;
        var r = element.getBoundingClientRect();
        QD.text = [r.left, r.top, r.width, r.height].map(Math.round).join(' ');
        return QD.text.length;
    },
    // A style the element is drawn with, into the last text.
    qdt_style: function(selector, property) {
        var element = document.querySelector(UTF8ToString(selector));
        QD.text = element ? getComputedStyle(element).getPropertyValue(UTF8ToString(property)) : '(none)';
        return QD.text.length;
    },
    qdt_beeps: function() { return QD.beeps; },
    // Takes the event queued last off the queue and queues it again right after the next
    // event of this kind: a test's step that must run inside the loop that event opens,
    // as a menu a touch opens, which the test cannot queue ahead of.
    qdt_queue_after_next: function(kindName) {
        var held = QD.queue.pop(), kind = QD.events[UTF8ToString(kindName)], push = QD.push;
        QD.push = function(event) {
            push(event);
            if (event[0] != kind) return;
            QD.push = push;
            push(held);
        };
    },
    // Gives the control an id a test's selector finds it by.
    qdt_mark_for_tap: function(handle, id) { QD.elements[handle].dataset.qdTap = String(id); },
    // How far the page, or any control of the program's, reaches past the page's right
    // edge, in CSS pixels; 0 when everything is inside it.
    qdt_overflow_right: function() {
        var page = document.documentElement;
        var most = page.scrollWidth - page.clientWidth;
        document.querySelectorAll('.qd-window:not([style*=hidden]) .qd-control, .qd-window .qd-box-buttons button, .qd-window .qd-close').forEach(function(control) {
            var r = control.getBoundingClientRect();
            if (r.width) most = Math.max(most, Math.round(r.right + window.scrollX - page.clientWidth));
        });
        return Math.max(0, most);
    },
    // The focus goes to nothing, as a click on the page's background takes it there.
    qdt_blur_focus: function() {
        if (document.activeElement) document.activeElement.blur();
    },
    // A field's value as the page holds it, into the last text.
    qdt_field_value: function(handle) {
        QD.text = QD.elements[handle].value;
        return QD.text.length;
    },
    // What the browser's copy (or cut) of the field's selection puts on the clipboard,
    // into the last text.
    qdt_copy_selection: function(handle, cut) {
        var data = new DataTransfer();
        var event = new ClipboardEvent(cut ? 'cut' : 'copy', {clipboardData: data, bubbles: true,
                                                              cancelable: true});
        var field = QD.elements[handle];
        if (field.dispatchEvent(event)) {
            data.setData('text/plain', field.value.slice(field.selectionStart, field.selectionEnd));
        }
        QD.text = data.getData('text/plain');
        return QD.text.length;
    },
    // How far the innermost window's title starts from its title bar's left edge.
    qdt_title_inset: function() {
        var win = QD.topWindow();
        if (!win) return -1;
        return Math.round(win.querySelector('.qd-title').getBoundingClientRect().left -
                          win.querySelector('.qd-titlebar').getBoundingClientRect().left);
    },
    qdt_menu_at_client_origin: function() {
        var menu = document.querySelector('.qd-menu');
        var win = QD.topWindow();
        if (!menu || !win) return 0;
        var m = menu.getBoundingClientRect(), c = win.qdClient.getBoundingClientRect();
        return Math.abs(m.left - c.left) <= 1 && Math.abs(m.top - c.top) <= 1 ? 1 : 0;
    },
    qdt_set_clipboard__deps: ['$QDT'],
    qdt_set_clipboard: function(text) { QDT.clipboard = UTF8ToString(text); },
    qdt_is_shown: function(handle) {
        var element = QD.elements[handle];
        return element && element.isConnected && element.style.visibility != 'hidden' &&
               element.style.display != 'none' ? 1 : 0;
    },
    qdt_is_inert: function(handle) {
        var element = QD.elements[handle];
        return element && element.closest('[inert]') ? 1 : 0;
    },
    qdt_page_path: function() {
        QD.text = decodeURIComponent(location.pathname);
        return QD.text.length;
    },
    // The message a box shows, into QD.text.
    qdt_box_text: function(handle) {
        var message = QD.elements[handle].querySelector('.qd-box-text');
        QD.text = message ? message.textContent : '';
        return QD.text.length;
    },
    qdt_box_icon: function(handle) {
        var icon = QD.elements[handle].querySelector('.qd-box-icon');
        return icon ? Number(icon.className.replace(/.*qd-box-icon-/, '')) : 0;
    },
});

mergeInto(LibraryManager.library, {
    // What the page shows, for the backend's own tests: the text of the first element
    // a selector finds (into the last text; -1 when there is none), and how many it finds.
    qdt_query_text: function(selector) {
        var element = document.querySelector(UTF8ToString(selector));
        if (!element) return -1;
        QD.text = element.tagName == 'INPUT' ? element.value : element.textContent;
        return QD.text.length;
    },
    qdt_count: function(selector) {
        return document.querySelectorAll(UTF8ToString(selector)).length;
    },
    // A key as the browser would send it, answering whether the page kept the browser's
    // own action from it.
    qdt_key_prevented: function(key, code, modifiers) {
        var init = {key: UTF8ToString(key), code: UTF8ToString(code), bubbles: true, cancelable: true,
                    shiftKey: !!(modifiers & 1), ctrlKey: !!(modifiers & 2), altKey: !!(modifiers & 4)};
        var target = document.activeElement || document.body;
        return target.dispatchEvent(new KeyboardEvent('keydown', init)) ? 0 : 1;
    },
    // An edit the browser makes itself, as an input method would during a composition:
    // the text goes in now, the composition ends when asked.
    qdt_compose: function(text) {
        var target = document.activeElement;
        target.dispatchEvent(new CompositionEvent('compositionstart', {bubbles: true, data: ''}));
        document.execCommand('insertText', false, UTF8ToString(text));
    },
    qdt_end_composition: function() {
        var target = document.activeElement;
        target.dispatchEvent(new CompositionEvent('compositionend', {bubbles: true, data: ''}));
    },
    // A drop at the field's end, which the browser inserts itself.
    // An insertion of the browser's own at the field's end (a drop, a spelling fix), as
    // the page hears it: the value changed, and an input event of that type.
    qdt_browser_insert: function(text, inputType) {
        var target = document.activeElement;
        var value = UTF8ToString(text);
        var end = target.value.length;
        target.setRangeText(value, end, end, 'end');
        target.dispatchEvent(new InputEvent('input', {bubbles: true, inputType: UTF8ToString(inputType),
                                                      data: value}));
    },
    qdt_context_undo: function(redo) {
        var target = document.activeElement;
        target.dispatchEvent(new InputEvent('beforeinput', {bubbles: true, cancelable: true,
                                                            inputType: redo ? 'historyRedo' : 'historyUndo'}));
    },
    qdt_cookie_and_storage: function() {
        var stored = 0;
        try { stored = window.localStorage.length + window.sessionStorage.length; } catch (e) {}
        return document.cookie.length + stored;
    },
});

mergeInto(LibraryManager.library, {
    // The top window's title-bar icon as the browser decodes it: "WxH:" and every
    // pixel's RGBA in hex, into QD.text. -1 while the image is still decoding.
    qdt_title_icon_pixels__deps: ['$QD'],
    qdt_title_icon_pixels: function() {
        var win = QD.topWindow();
        var icon = win && win.querySelector('.qd-titleicon');
        var url = icon ? icon.style.backgroundImage.replace(/^url\("?|"?\)$/g, '') : '';
        if (!url) {
            QD.text = 'the title bar shows no icon';
            return 0;
        }
        if (!QD.iconRead || QD.iconRead.url != url) {
            var read = QD.iconRead = {url: url, state: 'loading', text: ''};
            var done = function(state, text) {
                read.state = state;
                read.text = text;
                // The test waits in the program's loop, which nothing queued wakes.
                if (QD.wake) {
                    var wake = QD.wake;
                    QD.wake = null;
                    wake();
                }
            };
            var image = new Image();
            image.onload = function() {
                var canvas = document.createElement('canvas');
                canvas.width = image.naturalWidth;
                canvas.height = image.naturalHeight;
                var context = canvas.getContext('2d');
                context.drawImage(image, 0, 0);
                var data = context.getImageData(0, 0, canvas.width, canvas.height).data;
                var text = canvas.width + 'x' + canvas.height + ':';
                for (var at = 0; at < data.length; ++at) text += (data[at] < 16 ? '0' : '') + data[at].toString(16);
                done('read', text);
            };
            image.onerror = function() { done('failed', 'the browser cannot decode the icon'); };
            image.src = url;
        }
        if (QD.iconRead.state == 'loading') return -1;
        QD.text = QD.iconRead.text;
        return QD.iconRead.state == 'read' ? 1 : 0;
    },
    // Whether the page's own face is there for the labels' font to fall to, loaded for
    // every character of a text: 1 yes, 0 no (QD.text says why), -1 while it loads.
    // The face's cmap is cut to the program's texts when the page is built; what is
    // drawn without it is a row of boxes, as a look at the page shows.
    qdt_page_face_ready: function(text) {
        var wanted = UTF8ToString(text);
        var label = document.querySelector('.qd-window label');
        var family = getComputedStyle(label).fontFamily;
        var face = null;
        document.fonts.forEach(function(candidate) {
            if (candidate.family.replace(/"/g, '') == 'quorlin-song') face = candidate;
        });
        if (!face) {
            QD.text = 'the page has no face of its own';
            return 0;
        }
        if (family.indexOf('quorlin-song') < 0) {
            QD.text = 'the labels never fall to it: ' + family;
            return 0;
        }
        if (!QD.faceLoad) {
            QD.faceLoad = 'loading';
            document.fonts.load('32px "quorlin-song"', wanted).then(function() { QD.faceLoad = 'loaded'; },
                                                                    function() { QD.faceLoad = 'failed'; });
        }
        if (QD.faceLoad == 'loading') return -1;
        QD.text = face.status;
        return face.status == 'loaded' && document.fonts.check('32px "quorlin-song"', wanted) ? 1 : 0;
    },
});
