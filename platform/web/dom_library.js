// The window system of the browser build, over the page's DOM: windows drawn in the
// page, real HTML controls in them, and a queue of what the user did, which the
// program's message loop takes one at a time (qd_wait). Handlers here decide nothing
// the program decides: they stop the browser's own action where the program has one
// and queue the event; the C++ side answers by the framework's rules.
mergeInto(LibraryManager.library, {
    $QD: {
        elements: [null],  // handle -> element; 0 is no element
        queue: [],         // [kind, handle, key, modifiers, a, b, text]
        wake: null,
        modal: [],         // the open windows, innermost last
        text: '',          // the text the last call that answers one left
        menu: null,
        icons: [null],     // icon number -> its image as a data: URL
        composing: false,
        started: false,
        keys: {},    // the page's key names -> {number, required modifiers}, from the program
        menuKeys: {},  // the open menu's key names -> the program's numbers
        events: {},  // event names -> the program's numbers for them
        add: function(element) {
            QD.elements.push(element);
            element.qdHandle = QD.elements.length - 1;
            return element.qdHandle;
        },
        handleOf: function(element) {
            while (element && element.qdHandle === undefined) {
                element = element.parentElement;
            }
            return element ? element.qdHandle : 0;
        },
        push: function(event) {
            QD.queue.push(event);
            if (QD.wake) {
                var wake = QD.wake;
                QD.wake = null;
                wake();
            }
        },
        modifiers: function(event) {
            return (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0) |
                   (event.metaKey ? 8 : 0);
        },
        // The keys the program has a rule for, by the numbers the program gave them.
        keyOf: function(event) {
            var name = event.key;
            if ((event.ctrlKey || event.metaKey) && !event.altKey) {
                var letter = /^Key[A-Z]$/.test(event.code) ? event.code.charAt(3).toLowerCase()
                           : event.key.length == 1 ? event.key.toLowerCase() : '';
                if (letter) name = 'Control+' + letter;
            }
            var key = QD.keys[name];
            if (!key || (key.required && (QD.modifiers(event) & key.required) != key.required)) return 0;
            // Shift with Ctrl+Z is redo, as the browser has it.
            if (name == 'Control+z' && event.shiftKey) return QD.keys['Control+y'].number;
            return key.number;
        },
        topWindow: function() {
            return QD.modal.length ? QD.modal[QD.modal.length - 1] : null;
        },
        // Only the innermost window takes input; the ones under it are inert, for the
        // mouse, the keyboard, focus and a screen reader alike.
        restack: function() {
            var top = QD.topWindow();
            for (var at = 0; at < QD.modal.length; ++at) {
                var open = QD.modal[at];
                open.inert = open !== top;
                if (open.inert) open.setAttribute('aria-hidden', 'true');
                else open.removeAttribute('aria-hidden');
                open.style.zIndex = String(10 + at);
            }
        },
        onKeyDown: function(event) {
            var top = QD.topWindow();
            if (QD.menu) {
                QD.menuKey(event);
                return;
            }
            var key = QD.keyOf(event);
            var target = event.target;
            if (!top || !top.contains(target)) {
                // F1 is never the browser's help while the program runs.
                if (key == QD.keys.F1.number) event.preventDefault();
                return;
            }
            if (key == 0) return;
            var field = target.tagName == 'INPUT' && target.type == 'text';
            var undo = key == QD.keys['Control+z'].number || key == QD.keys['Control+y'].number;
            if (undo && !field) return;
            if (key == QD.keys.Enter.number && event.isComposing) return;
            event.preventDefault();
            event.stopPropagation();
            QD.push([QD.events.key, QD.handleOf(target) || QD.handleOf(top), key, QD.modifiers(event), 0, 0, '']);
        },
        // Every way into a field but a paste is the browser's own (typing, a drop, an
        // input method's commit, autofill, a spelling fix); the program looks at what
        // changed once it has changed, and puts back what its limit does not take.
        // Typed: one key typed it, not a paste, a drop or an input method.
        onInput: function(event) {
            if (QD.composing || event.isComposing) return;
            QD.push([QD.events.fieldChanged, QD.handleOf(event.target), 0, 0,
                     event.inputType == 'insertText' ? 1 : 0, 0, '']);
        },
        onBeforeInput: function(event) {
            if (event.inputType == 'historyUndo' || event.inputType == 'historyRedo') {
                event.preventDefault();
                var key = QD.keys[event.inputType == 'historyUndo' ? 'Control+z' : 'Control+y'];
                QD.push([QD.events.key, QD.handleOf(event.target), key.number, 0, 0, 0, '']);
            }
        },
        onPaste: function(event) {
            var data = event.clipboardData ? event.clipboardData.getData('text/plain') : '';
            event.preventDefault();
            QD.push([QD.events.pasted, QD.handleOf(event.target), 0, 0, 0, 0, data]);
        },
        onCompositionStart: function() { QD.composing = true; },
        onCompositionEnd: function(event) {
            QD.composing = false;
            QD.push([QD.events.fieldChanged, QD.handleOf(event.target), 0, 0, 0, 0, '']);
        },
        // The open menu's keys are the program's: the arrows, Home and End, Enter and
        // Space, the keys that close it, and the letters that choose an entry.
        menuKey: function(event) {
            event.preventDefault();
            event.stopPropagation();
            var key = QD.menuKeys[event.key];
            var letter = event.key.length == 1 && !event.ctrlKey && !event.metaKey ? event.key : '';
            if (!key && !letter) return;
            QD.push([QD.events.menuKey, 0, key || QD.menuKeys.letter, QD.modifiers(event), 0, 0, letter]);
        },
        menuItems: function() {
            return QD.menu ? Array.prototype.slice.call(QD.menu.querySelectorAll('[role=menuitem]')) : [];
        },
        choose: function(item) {
            var menu = QD.menu;
            if (!menu) return;
            QD.menu = null;
            menu.remove();
            QD.push([QD.events.menuChosen, 0, 0, 0, item ? Number(item.dataset.command) : 0, 0, '']);
        },
        start: function() {
            if (QD.started) return;
            QD.started = true;
            document.addEventListener('keydown', QD.onKeyDown, true);
            document.addEventListener('mousedown', function(event) {
                if (QD.menu && !QD.menu.contains(event.target)) QD.choose(null);
                // A click on a window's background leaves the focus where it is, as a
                // dialog's does; controls and the box's text take the mouse themselves.
                var target = event.target;
                if (target.closest && target.closest('.qd-window') &&
                    !target.closest('input, button, label, .qd-box-text, [role=menuitem]')) {
                    event.preventDefault();
                }
            }, true);
            window.addEventListener('blur', function() { if (QD.menu) QD.choose(null); });
            // The browser's help and its page menu are not the program's, nor is a drop
            // outside a field.
            document.addEventListener('contextmenu', function(event) {
                if (!(event.target.tagName == 'INPUT' && event.target.type == 'text'))
                    event.preventDefault();
            });
            window.addEventListener('help', function(event) { event.preventDefault(); });
            // The browser's copy, in a window the program gave a text to copy, copies that
            // text unless a part of the window's message is selected.
            document.addEventListener('copy', function(event) {
                var top = QD.topWindow();
                // A part of the message the user selected is copied as the browser copies
                // it; a field's selection under the box is none of the box's.
                var selection = window.getSelection ? window.getSelection() : null;
                var inMessage = selection && selection.rangeCount && String(selection) &&
                                top && top.qdMessage && top.qdMessage.contains(selection.anchorNode);
                if (top && top.qdCopyText && !inMessage) {
                    event.clipboardData.setData('text/plain', top.qdCopyText);
                    event.preventDefault();
                }
            });
            // A window in the page moves by its title bar.
            document.addEventListener('pointerdown', function(event) {
                var bar = event.target.closest && event.target.closest('.qd-titlebar');
                if (!bar || event.button != 0 || event.target.closest('.qd-close, .qd-titleicon')) return;
                var win = bar.parentElement;
                if (win !== QD.topWindow()) return;
                var startX = event.clientX - win.offsetLeft, startY = event.clientY - win.offsetTop;
                var move = function(m) {
                    win.style.left = Math.round(m.clientX - startX) + 'px';
                    win.style.top = Math.max(0, Math.round(m.clientY - startY)) + 'px';
                };
                var up = function() {
                    document.removeEventListener('pointermove', move);
                    document.removeEventListener('pointerup', up);
                };
                document.addEventListener('pointermove', move);
                document.addEventListener('pointerup', up);
                event.preventDefault();
            });
        },
        desktop: function() {
            return document.getElementById('desktop') || document.body;
        },
    },

    qd_start__deps: ['$QD'],
    qd_start: function() { QD.start(); },

    // What the last call that answers a text left, into the program's buffer.
    qd_text_length__deps: ['$QD'],
    qd_text_length: function() { return QD.text.length; },
    qd_copy_text__deps: ['$QD'],
    qd_copy_text: function(buffer, units) {
        stringToUTF16(QD.text, buffer, (units + 1) * 2);
    },

    // The next event, into out[0..5] and QD.text; 0 when the queue is empty.
    qd_next_event__deps: ['$QD'],
    qd_next_event: function(out) {
        var event = QD.queue.shift();
        if (!event) return 0;
        for (var at = 0; at < 6; ++at) HEAP32[(out >> 2) + at] = event[at];
        QD.text = event[6];
        return 1;
    },
    qd_post__deps: ['$QD'],
    qd_post: function(kind, handle, a) { QD.push([kind, handle, 0, 0, a, 0, '']); },

    qd_create_window__deps: ['$QD'],
    qd_create_window: function(title, kind, clientWidth, clientHeight, closeLabel) {
        var win = document.createElement('div');
        win.className = 'qd-window';
        win.setAttribute('role', kind == 1 ? 'alertdialog' : 'dialog');
        win.setAttribute('aria-modal', 'true');
        var bar = document.createElement('div');
        bar.className = 'qd-titlebar';
        var icon = document.createElement('span');
        icon.className = 'qd-titleicon';
        icon.setAttribute('aria-hidden', 'true');
        var caption = document.createElement('span');
        caption.className = 'qd-title';
        caption.id = 'qd-title-' + QD.elements.length;
        caption.textContent = UTF16ToString(title);
        win.setAttribute('aria-labelledby', caption.id);
        bar.appendChild(icon);
        bar.appendChild(caption);
        var handle = QD.add(win);
        var label = closeLabel ? UTF16ToString(closeLabel) : '';
        if (label) {
            var close = document.createElement('button');
            close.className = 'qd-close';
            close.type = 'button';
            close.tabIndex = -1;
            close.setAttribute('aria-label', label);
            close.textContent = '\u2715';
            close.addEventListener('click', function() { QD.push([QD.events.closeButton, handle, 0, 0, 0, 0, '']); });
            bar.appendChild(close);
        }
        icon.addEventListener('mousedown', function(event) {
            event.preventDefault();
            QD.push([QD.events.menuAsked, handle, 0, 0, 0, 0, '']);
        });
        bar.addEventListener('contextmenu', function(event) {
            event.preventDefault();
            QD.push([QD.events.menuAsked, handle, 0, 0, event.clientX + window.scrollX + 1,
                     event.clientY + window.scrollY, '']);
        });
        var client = document.createElement('div');
        client.className = 'qd-client';
        client.style.width = clientWidth + 'px';
        client.style.height = clientHeight + 'px';
        win.appendChild(bar);
        win.appendChild(client);
        win.style.visibility = 'hidden';
        QD.desktop().appendChild(win);
        win.qdClient = client;
        win.qdCaption = caption;
        win.qdIcon = icon;
        return handle;
    },
    qd_set_window_icon__deps: ['$QD'],
    qd_set_window_icon: function(handle, icon) {
        QD.elements[handle].qdIcon.style.backgroundImage = icon ? 'url("' + QD.icons[icon] + '")' : '';
    },
    // Opens the window on top of the ones there: visible, the only one taking input.
    qd_open_window__deps: ['$QD'],
    qd_open_window: function(handle) {
        var win = QD.elements[handle];
        win.style.visibility = '';
        QD.modal.push(win);
        QD.restack();
    },
    // The window has ended: hidden, and no longer on top of the ones under it.
    qd_close_window__deps: ['$QD'],
    qd_close_window: function(handle) {
        var win = QD.elements[handle];
        var at = QD.modal.indexOf(win);
        if (at >= 0) QD.modal.splice(at, 1);
        win.style.visibility = 'hidden';
        win.inert = true;
        QD.restack();
    },
    qd_destroy__deps: ['$QD'],
    qd_destroy: function(handle) {
        var element = QD.elements[handle];
        if (!element) return;
        var at = QD.modal.indexOf(element);
        if (at >= 0) QD.modal.splice(at, 1);
        element.remove();
        QD.elements[handle] = null;
        QD.restack();
    },
    // Frame edges in page pixels into out[0..3], and moving a frame.
    qd_frame__deps: ['$QD'],
    qd_frame: function(handle, out) {
        var r = QD.elements[handle].getBoundingClientRect();
        HEAP32[(out >> 2)] = Math.round(r.left + window.scrollX);
        HEAP32[(out >> 2) + 1] = Math.round(r.top + window.scrollY);
        HEAP32[(out >> 2) + 2] = Math.round(r.right + window.scrollX);
        HEAP32[(out >> 2) + 3] = Math.round(r.bottom + window.scrollY);
    },
    qd_move__deps: ['$QD'],
    qd_move: function(handle, x, y) {
        var win = QD.elements[handle];
        win.style.left = x + 'px';
        win.style.top = y + 'px';
    },
    qd_work_area: function(out) {
        HEAP32[(out >> 2)] = 0;
        HEAP32[(out >> 2) + 1] = 0;
        HEAP32[(out >> 2) + 2] = document.documentElement.clientWidth;
        HEAP32[(out >> 2) + 3] = document.documentElement.clientHeight;
    },

    // kind: 0 push button, 1 check box, 2 edit field, 3 static text, 4 static icon.
    qd_create_control__deps: ['$QD'],
    qd_create_control: function(dialog, kind, x, y, width, height, tabStop, border) {
        var element;
        var handle;
        if (kind == 0) {
            element = document.createElement('button');
            element.type = 'button';
        } else if (kind == 1) {
            element = document.createElement('label');
            element.className = 'qd-checkbox';
            var box = document.createElement('input');
            box.type = 'checkbox';
            var text = document.createElement('span');
            element.appendChild(box);
            element.appendChild(text);
            element.qdFocus = box;
            element.qdText = text;
        } else if (kind == 2) {
            element = document.createElement('input');
            element.type = 'text';
            element.autocomplete = 'off';
            element.addEventListener('input', QD.onInput);
            element.addEventListener('beforeinput', QD.onBeforeInput);
            element.addEventListener('paste', QD.onPaste);
            element.addEventListener('compositionstart', QD.onCompositionStart);
            element.addEventListener('compositionend', QD.onCompositionEnd);
        } else if (kind == 3) {
            element = document.createElement('label');
        } else {
            element = document.createElement('span');
            element.className = 'qd-icon';
            element.setAttribute('aria-hidden', 'true');
        }
        element.classList.add('qd-control');
        element.style.left = x + 'px';
        element.style.top = y + 'px';
        element.style.width = width + 'px';
        element.style.height = height + 'px';
        handle = QD.add(element);
        var focusable = element.qdFocus || element;
        focusable.qdHandle = handle;
        if (kind <= 2) {
            // The program moves the focus round the tab stops itself.
            focusable.tabIndex = tabStop ? 0 : -1;
        }
        if (kind == 0 || kind == 1) {
            focusable.addEventListener('click', function(event) {
                QD.push([QD.events.clicked, handle, 0, 0, event.detail, 0, '']);
            });
        }
        QD.elements[dialog].qdClient.appendChild(element);
        return handle;
    },
    // A label names the field after it, as a screen reader expects.
    qd_label_field: function(label, field) {
        var element = QD.elements[field];
        element.id = element.id || 'qd-field-' + field;
        QD.elements[label].htmlFor = element.id;
    },
    qd_set_text__deps: ['$QD'],
    qd_set_text: function(handle, text) {
        var element = QD.elements[handle];
        var value = UTF16ToString(text);
        if (element.tagName == 'INPUT') element.value = value;
        else if (element.qdCaption) element.qdCaption.textContent = value;
        else if (element.qdText) element.qdText.textContent = value;
        else element.textContent = value;
    },
    qd_get_text__deps: ['$QD'],
    qd_get_text: function(handle) {
        var element = QD.elements[handle];
        QD.text = element.tagName == 'INPUT' ? element.value
                : element.qdCaption ? element.qdCaption.textContent
                : element.qdText ? element.qdText.textContent
                : element.textContent;
        return QD.text.length;
    },
    qd_set_icon_image__deps: ['$QD'],
    qd_set_icon_image: function(handle, icon, width, height) {
        var element = QD.elements[handle];
        element.style.backgroundImage = 'url("' + QD.icons[icon] + '")';
        element.style.width = width + 'px';
        element.style.height = height + 'px';
    },
    qd_set_document_title: function(text) { document.title = UTF16ToString(text); },
    qd_set_checked__deps: ['$QD'],
    qd_set_checked: function(handle, checked) {
        var element = QD.elements[handle];
        (element.qdFocus || element).checked = !!checked;
    },
    qd_is_checked__deps: ['$QD'],
    qd_is_checked: function(handle) {
        var element = QD.elements[handle];
        return (element.qdFocus || element).checked ? 1 : 0;
    },
    qd_set_enabled: function(handle, enabled) {
        var element = QD.elements[handle];
        (element.qdFocus || element).disabled = !enabled;
        element.classList.toggle('qd-disabled', !enabled);
    },
    qd_is_enabled: function(handle) {
        var element = QD.elements[handle];
        return (element.qdFocus || element).disabled ? 0 : 1;
    },
    qd_set_visible: function(handle, visible) {
        QD.elements[handle].style.display = visible ? '' : 'none';
    },
    qd_set_default_button: function(handle, isDefault) {
        QD.elements[handle].classList.toggle('qd-default', !!isDefault);
    },
    qd_focus__deps: ['$QD'],
    qd_focus: function(handle) {
        var element = QD.elements[handle];
        if (!element) return;
        // A window takes the focus itself when none of its controls may.
        if (element.classList.contains('qd-window') && element.tabIndex < 0) element.tabIndex = -1;
        (element.qdFocus || element).focus({preventScroll: true});
    },
    qd_focused__deps: ['$QD'],
    qd_focused: function() {
        var active = document.activeElement;
        return active && active !== document.body ? QD.handleOf(active) : 0;
    },
    // The field's selection in UTF-16 units into out[0..1], and setting it.
    qd_selection: function(handle, out) {
        var element = QD.elements[handle];
        HEAP32[(out >> 2)] = element.selectionStart || 0;
        HEAP32[(out >> 2) + 1] = element.selectionEnd || 0;
    },
    qd_select: function(handle, start, end) {
        QD.elements[handle].setSelectionRange(start, end);
    },
    // What a refusal looks like: the field's frame flashes, where the desktop rings.
    qd_refuse_cue: function(handle) {
        var element = QD.elements[handle];
        element.classList.remove('qd-refused');
        void element.offsetWidth;
        element.classList.add('qd-refused');
    },

    // A message box's body: icon, text and its buttons (command, text) in a row.
    qd_fill_box__deps: ['$QD'],
    qd_fill_box: function(handle, text, icon) {
        var client = QD.elements[handle].qdClient;
        client.style.width = '';
        client.style.height = '';
        client.classList.add('qd-box');
        var body = document.createElement('div');
        body.className = 'qd-box-body';
        if (icon) {
            var mark = document.createElement('span');
            mark.className = 'qd-box-icon qd-box-icon-' + icon;
            mark.setAttribute('aria-hidden', 'true');
            body.appendChild(mark);
        }
        var message = document.createElement('p');
        message.className = 'qd-box-text';
        message.id = 'qd-box-text-' + handle;
        message.textContent = UTF16ToString(text);
        body.appendChild(message);
        QD.elements[handle].setAttribute('aria-describedby', message.id);
        var buttons = document.createElement('div');
        buttons.className = 'qd-box-buttons';
        client.appendChild(body);
        client.appendChild(buttons);
        QD.elements[handle].qdButtons = buttons;
        QD.elements[handle].qdMessage = message;
    },
    qd_add_box_button__deps: ['$QD'],
    qd_add_box_button: function(box, text) {
        var button = document.createElement('button');
        button.type = 'button';
        button.textContent = UTF16ToString(text);
        var handle = QD.add(button);
        button.addEventListener('click', function(event) {
            QD.push([QD.events.clicked, handle, 0, 0, event.detail, 0, '']);
        });
        QD.elements[box].qdButtons.appendChild(button);
        return handle;
    },

    // The system menu: entries added one by one, then shown at a page point.
    qd_menu_begin__deps: ['$QD'],
    qd_menu_begin: function() {
        var menu = document.createElement('div');
        menu.className = 'qd-menu';
        menu.setAttribute('role', 'menu');
        QD.pendingMenu = menu;
    },
    qd_menu_add__deps: ['$QD'],
    qd_menu_add: function(separator, command, text, key, shortcut) {
        var menu = QD.pendingMenu;
        if (separator) {
            var line = document.createElement('div');
            line.className = 'qd-menu-separator';
            line.setAttribute('role', 'separator');
            menu.appendChild(line);
            return;
        }
        var item = document.createElement('div');
        item.setAttribute('role', 'menuitem');
        item.tabIndex = -1;
        item.dataset.command = String(command);
        var label = UTF16ToString(text);
        var name = document.createElement('span');
        // The entry's key, shown underlined, where the program says it is.
        if (key >= 0 && key < label.length) {
            name.appendChild(document.createTextNode(label.slice(0, key)));
            var underlined = document.createElement('u');
            underlined.textContent = label[key];
            name.appendChild(underlined);
            name.appendChild(document.createTextNode(label.slice(key + 1)));
        } else {
            name.textContent = label;
        }
        item.appendChild(name);
        var keys = UTF16ToString(shortcut);
        if (keys) {
            var hint = document.createElement('span');
            hint.className = 'qd-menu-keys';
            hint.textContent = keys;
            item.appendChild(hint);
        }
        item.addEventListener('click', function() { QD.choose(item); });
        item.addEventListener('mouseenter', function() { item.focus(); });
        menu.appendChild(item);
    },
    qd_menu_open__deps: ['$QD'],
    qd_menu_open: function(x, y) {
        var menu = QD.pendingMenu;
        QD.pendingMenu = null;
        menu.style.left = x + 'px';
        menu.style.top = y + 'px';
        document.body.appendChild(menu);
        QD.menu = menu;
        var first = menu.querySelector('[role=menuitem]');
        if (first) first.focus();
    },
});

mergeInto(LibraryManager.library, {
    // A window's face, by the families the program lists for it.
    qd_set_font__deps: ['$QD'],
    qd_set_font: function(handle, families, pointSize, weight, italic) {
        QD.elements[handle].style.font = (italic ? 'italic ' : '') + (weight ? weight + ' ' : '') +
                                         pointSize + 'pt ' + UTF16ToString(families);
    },
    // The letters A-Z a-z in a row and the line height, in pixels, into out[0..1].
    qd_measure_font__deps: ['$QD'],
    qd_measure_font: function(families, pointSize, out) {
        var probe = document.createElement('span');
        probe.style.font = pointSize + 'pt ' + UTF16ToString(families);
        probe.style.position = 'absolute';
        probe.style.visibility = 'hidden';
        probe.style.whiteSpace = 'pre';
        probe.style.lineHeight = 'normal';
        probe.textContent = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz';
        document.body.appendChild(probe);
        var box = probe.getBoundingClientRect();
        HEAP32[(out >> 2)] = Math.round(box.width);
        HEAP32[(out >> 2) + 1] = Math.round(box.height);
        probe.remove();
    },
});

mergeInto(LibraryManager.library, {
    // An icon from its PNG file, shown from then on as a data: URL; answers its number.
    qd_make_icon__deps: ['$QD'],
    qd_make_icon: function(png, size) {
        var binary = '';
        for (var at = 0; at < size; at += 0x8000) {
            binary += String.fromCharCode.apply(null, HEAPU8.subarray(png + at, png + Math.min(size, at + 0x8000)));
        }
        QD.icons.push('data:image/png;base64,' + btoa(binary));
        return QD.icons.length - 1;
    },
});

mergeInto(LibraryManager.library, {
    // Shown by its own style: a window yet to open counts its controls as shown.
    qd_is_visible__deps: ['$QD'],
    qd_is_visible: function(handle) {
        var element = QD.elements[handle];
        return element && element.style.display != 'none' && element.style.visibility != 'hidden' ? 1 : 0;
    },
    qd_is_field__deps: ['$QD'],
    qd_is_field: function(handle) {
        var element = QD.elements[handle];
        return element && element.tagName == 'INPUT' && element.type == 'text' ? 1 : 0;
    },
    qd_set_indeterminate__deps: ['$QD'],
    qd_set_indeterminate: function(handle, indeterminate) {
        var element = QD.elements[handle];
        (element.qdFocus || element).indeterminate = !!indeterminate;
    },
    qd_is_indeterminate__deps: ['$QD'],
    qd_is_indeterminate: function(handle) {
        var element = QD.elements[handle];
        return (element.qdFocus || element).indeterminate ? 1 : 0;
    },
    // What the browser's copy command copies in this window.
    qd_set_copy_text__deps: ['$QD'],
    qd_set_copy_text: function(handle, text) { QD.elements[handle].qdCopyText = UTF16ToString(text); },
    // The program's numbers for the page's keys and events.
    qd_define_key__deps: ['$QD'],
    qd_define_key: function(name, number, required) {
        QD.keys[UTF8ToString(name)] = {number: number, required: required};
    },
    qd_define_event__deps: ['$QD'],
    qd_define_event: function(name, kind) { QD.events[UTF8ToString(name)] = kind; },
    qd_define_menu_key__deps: ['$QD'],
    qd_define_menu_key: function(name, number) { QD.menuKeys[UTF8ToString(name)] = number; },
    // The open menu's entries: which has the highlight, moving it, and closing the menu.
    qd_menu_focused__deps: ['$QD'],
    qd_menu_focused: function() { return QD.menuItems().indexOf(document.activeElement); },
    qd_menu_focus__deps: ['$QD'],
    qd_menu_focus: function(index) {
        var item = QD.menuItems()[index];
        if (item) item.focus();
    },
    qd_menu_close__deps: ['$QD'],
    qd_menu_close: function() {
        var menu = QD.menu;
        QD.menu = null;
        if (menu) menu.remove();
    },
    // The client area's top left corner in page pixels, into out[0..1].
    qd_client_origin__deps: ['$QD'],
    qd_client_origin: function(handle, out) {
        var r = QD.elements[handle].qdClient.getBoundingClientRect();
        HEAP32[(out >> 2)] = Math.round(r.left + window.scrollX);
        HEAP32[(out >> 2) + 1] = Math.round(r.top + window.scrollY);
    },
});

mergeInto(LibraryManager.library, {
    qd_client_size__deps: ['$QD'],
    qd_client_size: function(handle, out) {
        var client = QD.elements[handle].qdClient;
        HEAP32[(out >> 2)] = client.clientWidth;
        HEAP32[(out >> 2) + 1] = client.clientHeight;
    },
    // The page's file as the program's path: its address's path alone, decoded; the
    // query and the fragment are no input of the program's.
    qd_page_path__deps: ['$QD'],
    qd_page_path: function() {
        var path = location.pathname;
        try {
            path = decodeURIComponent(path);
        } catch (e) {
        }
        QD.text = path;
        return QD.text.length;
    },
    // The program has ended: its windows are gone, and one line says so, with a way
    // to start it again.
    qd_show_ended__deps: ['$QD'],
    qd_show_ended: function(text, again, families) {
        var line = document.createElement('p');
        line.id = 'ended';
        line.style.font = '10.5pt ' + UTF16ToString(families);
        line.setAttribute('role', 'status');
        line.appendChild(document.createTextNode(UTF16ToString(text) + ' '));
        var restart = document.createElement('a');
        restart.href = '#';
        restart.textContent = UTF16ToString(again);
        restart.addEventListener('click', function(event) {
            event.preventDefault();
            location.reload();
        });
        line.appendChild(restart);
        QD.desktop().appendChild(line);
        restart.focus();
    },
});

mergeInto(LibraryManager.library, {
    // Texts the browser converts: UTF-8 from the program to the page's text, and the
    // last text answered as UTF-8.
    qd_from_utf8__deps: ['$QD'],
    qd_from_utf8: function(utf8) {
        QD.text = UTF8ToString(utf8);
        return QD.text.length;
    },
    qd_utf8_length__deps: ['$QD'],
    qd_utf8_length: function() { return lengthBytesUTF8(QD.text); },
    qd_copy_utf8__deps: ['$QD'],
    qd_copy_utf8: function(buffer, size) { stringToUTF8(QD.text, buffer, size + 1); },
});

mergeInto(LibraryManager.library, {
    // The window an element sits in.
    qd_window_of__deps: ['$QD'],
    qd_window_of: function(handle) {
        var element = QD.elements[handle];
        var win = element && element.closest('.qd-window');
        return win && win.qdHandle !== undefined ? win.qdHandle : 0;
    },
});

