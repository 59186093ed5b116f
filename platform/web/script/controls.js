// The controls of a window's client area, each a real HTML control: push buttons,
// check boxes, edit fields and static texts or icons; their text, state, focus and
// selection, and the cue a field gives for a refusal.
mergeInto(LibraryManager.library, {
    // kind: 0 push button, 1 check box, 2 edit field, 3 static text, 4 static icon.
    qd_create_control__deps: ['$QD', '$QDEvents'],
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
            element.addEventListener('input', QDEvents.onInput);
            element.addEventListener('paste', QDEvents.onPaste);
            element.addEventListener('compositionstart', QDEvents.onCompositionStart);
            element.addEventListener('compositionend', QDEvents.onCompositionEnd);
        } else if (kind == 3) {
            element = document.createElement('label');
            // A static text takes no click: the field it names keeps no focus from it.
            element.addEventListener('click', function(event) { event.preventDefault(); });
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
    // Shown by its own style: a window yet to open counts its controls as shown.
    qd_is_visible__deps: ['$QD'],
    qd_is_visible: function(handle) {
        var element = QD.elements[handle];
        return element && element.style.display != 'none' && element.style.visibility != 'hidden' ? 1 : 0;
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
        var target = element.qdFocus || element;
        target.focus({preventScroll: true});
        QD.reveal(target);
    },
    // The windows were placed again: the focus is kept in view.
    qd_reveal_focus__deps: ['$QD'],
    qd_reveal_focus: function() { QD.reveal(document.activeElement); },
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
    // The window wants an answer first: its frame flashes.
    qd_call_attention: function(handle) {
        var win = QD.elements[handle];
        win.classList.remove('qd-attention');
        void win.offsetWidth;
        win.classList.add('qd-attention');
    },
    // What a refusal looks like and sounds like: the field's frame flashes and the page
    // beeps, where the desktop rings its bell; a reader is told why, once for each
    // reason in a row, politely.
    qd_refuse_cue__deps: ['$QD'],
    qd_refuse_cue: function(handle, reason) {
        var element = QD.elements[handle];
        element.classList.remove('qd-refused');
        void element.offsetWidth;
        element.classList.add('qd-refused');
        QD.beep();
        var status = QD.status();
        var text = UTF16ToString(reason);
        if (status.textContent != text) status.textContent = text;
    },

});
