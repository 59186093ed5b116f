// The windows drawn in the page: a title bar of their own (icon, caption, close
// button) over a client area, stacked so that only the innermost takes input, placed
// and measured in page pixels, and the line the page shows once the program has ended.
mergeInto(LibraryManager.library, {
    $QDWindows__deps: ['$QD'],
    $QDWindows: {
        // A dialog wider than the page (a phone, a zoom, a narrow window) lays its controls
        // out in the reading order the program gave them, wrapping, so that every control
        // shows without scrolling sideways; where it fits it is as its template has it.
        // The tab order stays the template's.
        fit: function(win) {
            var client = win.qdClient;
            // A box grows to its text by itself.
            if (!client || !client.qdWidth || client.classList.contains('qd-box')) return;
            var page = document.documentElement.clientWidth;
            var natural = client.qdWidth + (win.offsetWidth - win.clientWidth);
            var reflow = page < natural;
            // A dialog as its template has it stays so; a reflowed one follows the page.
            if (!reflow && !win.classList.contains('qd-reflow')) return;
            win.classList.toggle('qd-reflow', reflow);
            client.style.width = reflow ? (page - (win.offsetWidth - win.clientWidth)) + 'px' : client.qdWidth + 'px';
            client.style.height = reflow ? '' : client.qdHeight + 'px';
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
    },

    qd_create_window__deps: ['$QD'],
    qd_create_window: function(title, kind, clientWidth, clientHeight, closeLabel, menuLabel) {
        var win = document.createElement('div');
        win.className = 'qd-window';
        win.setAttribute('role', kind == 1 ? 'alertdialog' : 'dialog');
        win.setAttribute('aria-modal', 'true');
        var bar = document.createElement('div');
        bar.className = 'qd-titlebar qd-no-icon';
        // The title bar's icon is the window menu's button, for touch and for a reader too.
        var icon = document.createElement('button');
        icon.type = 'button';
        icon.className = 'qd-titleicon';
        icon.tabIndex = -1;
        icon.setAttribute('aria-label', UTF16ToString(menuLabel));
        icon.setAttribute('aria-haspopup', 'menu');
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
        // A reader's or a keyboard's press comes as a click alone.
        icon.addEventListener('click', function(event) {
            if (event.detail == 0) QD.push([QD.events.menuAsked, handle, 0, 0, 0, 0, '']);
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
        client.qdWidth = clientWidth;
        client.qdHeight = clientHeight;
        win.appendChild(bar);
        win.appendChild(client);
        win.style.visibility = 'hidden';
        QD.desktop().appendChild(win);
        win.qdClient = client;
        win.qdCaption = caption;
        win.qdIcon = icon;
        return handle;
    },
    // A control's place in its dialog's reading order, for the layout of a narrow page.
    qd_set_reading_order__deps: ['$QD'],
    qd_set_reading_order: function(handle, order) { QD.elements[handle].style.order = String(order); },
    // The system menu's Move: until the program ends it, every key is the move's.
    qd_start_move__deps: ['$QD'],
    qd_start_move: function(handle) {
        QD.moving = QD.elements[handle];
        QD.moving.classList.add('qd-moving');
    },
    qd_end_move__deps: ['$QD'],
    qd_end_move: function(handle) {
        QD.elements[handle].classList.remove('qd-moving');
        QD.moving = null;
    },
    qd_set_window_icon__deps: ['$QD'],
    qd_set_window_icon: function(handle, icon) {
        var win = QD.elements[handle];
        win.qdIcon.style.backgroundImage = icon ? 'url("' + QD.icons[icon] + '")' : '';
        win.qdIcon.parentElement.classList.toggle('qd-no-icon', !icon);
    },
    // Opens the window on top of the ones there: visible, the only one taking input.
    qd_open_window__deps: ['$QD', '$QDWindows'],
    qd_open_window: function(handle) {
        var win = QD.elements[handle];
        // A dialog's static texts that name no field are what a reader says of it as it
        // opens, as a desktop reader reads a dialog's texts; a box has its message.
        if (!win.hasAttribute('aria-describedby')) {
            var texts = Array.prototype.filter.call(win.querySelectorAll('label.qd-control'), function(label) {
                return !label.htmlFor && !label.classList.contains('qd-checkbox') && label.textContent.trim();
            });
            texts.forEach(function(label, at) { label.id = label.id || 'qd-text-' + handle + '-' + at; });
            if (texts.length) win.setAttribute('aria-describedby', texts.map(function(label) { return label.id; }).join(' '));
        }
        win.style.visibility = '';
        QD.modal.push(win);
        QDWindows.restack();
    },
    // The window has ended: hidden, and no longer on top of the ones under it.
    qd_close_window__deps: ['$QD', '$QDWindows'],
    qd_close_window: function(handle) {
        var win = QD.elements[handle];
        var at = QD.modal.indexOf(win);
        if (at >= 0) QD.modal.splice(at, 1);
        win.style.visibility = 'hidden';
        win.inert = true;
        QDWindows.restack();
    },
    qd_destroy__deps: ['$QD', '$QDWindows'],
    qd_destroy: function(handle) {
        var element = QD.elements[handle];
        if (!element) return;
        var at = QD.modal.indexOf(element);
        if (at >= 0) QD.modal.splice(at, 1);
        element.remove();
        QD.elements[handle] = null;
        QDWindows.restack();
    },
    // Frame edges in page pixels into out[0..3], and moving a frame.
    qd_frame__deps: ['$QD', '$QDWindows'],
    qd_frame: function(handle, out) {
        QDWindows.fit(QD.elements[handle]);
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

    qd_client_size__deps: ['$QD'],
    qd_client_size: function(handle, out) {
        var client = QD.elements[handle].qdClient;
        HEAP32[(out >> 2)] = client.clientWidth;
        HEAP32[(out >> 2) + 1] = client.clientHeight;
    },
    // The client area's top left corner in page pixels, into out[0..1].
    qd_client_origin__deps: ['$QD'],
    qd_client_origin: function(handle, out) {
        var r = QD.elements[handle].qdClient.getBoundingClientRect();
        HEAP32[(out >> 2)] = Math.round(r.left + window.scrollX);
        HEAP32[(out >> 2) + 1] = Math.round(r.top + window.scrollY);
    },
    qd_set_document_title: function(text) { document.title = UTF16ToString(text); },
    // The window an element sits in.
    qd_window_of__deps: ['$QD'],
    qd_window_of: function(handle) {
        var element = QD.elements[handle];
        var win = element && element.closest('.qd-window');
        return win && win.qdHandle !== undefined ? win.qdHandle : 0;
    },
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
