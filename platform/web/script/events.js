// What the user does in the page, brought to the program's queue: the keys the program
// has a rule for, by the numbers it gave them; a field's edits, pastes and input
// method; and the browser's own ways (its help, its page menu, its copy, a drag of a
// title bar) kept from the program's windows.
mergeInto(LibraryManager.library, {
    $QDEvents__deps: ['$QD', '$QDMenus', '$QDWindows'],
    $QDEvents: {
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
        onKeyDown: function(event) {
            var top = QD.topWindow();
            if (QD.menu) {
                QDMenus.menuKey(event);
                return;
            }
            var key = QDEvents.keyOf(event);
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
        start: function() {
            if (QD.started) return;
            QD.started = true;
            document.addEventListener('keydown', QDEvents.onKeyDown, true);
            document.addEventListener('mousedown', function(event) {
                if (QD.menu && !QD.menu.contains(event.target)) QDMenus.choose(null);
                // A click on a window's background leaves the focus where it is, as a
                // dialog's does; controls and the box's text take the mouse themselves.
                var target = event.target;
                if (target.closest && target.closest('.qd-window') &&
                    !target.closest('input, button, label, .qd-box-text, [role=menuitem]')) {
                    event.preventDefault();
                }
            }, true);
            window.addEventListener('blur', function() { if (QD.menu) QDMenus.choose(null); });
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
    },
});
