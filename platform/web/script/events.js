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
            // While a window moves from the keyboard every key is the move's; the
            // program has a rule for its own.
            if (QD.moving) {
                event.preventDefault();
                event.stopPropagation();
                var move = QD.moveKeys[event.key];
                if (move) QD.push([QD.events.moveKey, 0, move, 0, 0, 0, '']);
                return;
            }
            var key = QDEvents.keyOf(event);
            var target = event.target;
            if (!top) {
                // F1 is never the browser's help while the program runs.
                if (key == QD.keys.F1.number) event.preventDefault();
                return;
            }
            if (key == 0) return;
            if (key == QD.keys.Enter.number && event.isComposing) return;
            // Undo and redo are the focused field's own: the browser's undo of the
            // document, which reaches every field, never runs. The keys the program has
            // a rule for reach the active window, wherever the focus strayed.
            event.preventDefault();
            event.stopPropagation();
            QD.push([QD.events.key, top.contains(target) ? QD.handleOf(target) || QD.handleOf(top) : QD.handleOf(top),
                     key, QD.modifiers(event), 0, 0, '']);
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
        // The browser's undo and redo, from its own menu or its edit commands, are the
        // focused field's: the program's history takes the step. The browser's undo of
        // the document reaches fields without the focus too, and changes none of them.
        onBeforeInput: function(event) {
            if (event.inputType == 'historyUndo' || event.inputType == 'historyRedo') {
                event.preventDefault();
                if (event.target !== document.activeElement) return;
                var key = QD.keys[event.inputType == 'historyUndo' ? 'Control+z' : 'Control+y'];
                QD.push([QD.events.key, QD.handleOf(event.target), key.number, 0, 0, 0, '']);
            }
        },
        // A click keeps the focus in the active window, as a dialog's does: on a control
        // of it the control takes the focus; its background, its title bar and its
        // texts leave the focus where it is; a click outside it changes nothing a key
        // can tell, and one on a window under it asks the program to say so.
        onMouseDown: function(event) {
            var target = event.target;
            if (QD.moving) QD.push([QD.events.moveKey, 0, QD.moveKeys.click, 0, 0, 0, '']);
            if (QD.menu) {
                if (!QD.menu.contains(target)) QDMenus.choose(null);
                else event.preventDefault();
                return;
            }
            var top = QD.topWindow();
            if (!top) return;
            if (top.contains(target)) {
                if (!target.closest('input, button.qd-control, .qd-box-buttons button, .qd-checkbox')) {
                    event.preventDefault();
                }
                return;
            }
            event.preventDefault();
            for (var at = QD.modal.length - 2; at >= 0; --at) {
                var r = QD.modal[at].getBoundingClientRect();
                if (event.clientX >= r.left && event.clientX < r.right && event.clientY >= r.top &&
                    event.clientY < r.bottom) {
                    QD.push([QD.events.blockedClick, QD.handleOf(QD.modal[at]), 0, 0, 0, 0, '']);
                    return;
                }
            }
        },
        // The focus went from a control to nothing: the program puts it back. A
        // composition ends with its field's focus, its end heard or not, so that one left
        // open never silences the fields.
        onFocusOut: function(event) {
            if (event.target.tagName == 'INPUT') QD.composing = false;
            var handle = QD.handleOf(event.target);
            if (!event.relatedTarget && handle && event.target.closest('.qd-window') && !QD.menu) {
                QD.push([QD.events.focusLost, handle, 0, 0, 0, 0, '']);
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
            document.addEventListener('mousedown', QDEvents.onMouseDown, true);
            document.addEventListener('focusout', QDEvents.onFocusOut, true);
            document.addEventListener('focusin', function() {
                var status = document.getElementById('qd-status');
                if (status) status.textContent = '';
            }, true);
            // The browser's undo and redo of the document, whatever asks for them.
            document.addEventListener('beforeinput', QDEvents.onBeforeInput, true);
            window.addEventListener('blur', function() { if (QD.menu) QDMenus.choose(null); });
            // The page is the windows' work area: when its size changes (a zoom, a
            // narrower window, a phone turned) they are kept on it.
            window.addEventListener('resize', function() {
                QD.modal.forEach(QDWindows.fit);
                QD.push([QD.events.workAreaChanged, 0, 0, 0, 0, 0, '']);
            });
            // What the user sees of the page shrank (a zoom, an on-screen keyboard): the
            // focus stays in view.
            if (window.visualViewport) {
                window.visualViewport.addEventListener('resize', function() { QD.reveal(document.activeElement); });
            }
            // The browser's help and its page menu are not the program's, nor is a drop
            // outside a field.
            document.addEventListener('contextmenu', function(event) {
                if (!(event.target.tagName == 'INPUT' && event.target.type == 'text'))
                    event.preventDefault();
            });
            window.addEventListener('help', function(event) { event.preventDefault(); });
            // A field shows a line break it holds as a mark, which no character typed
            // can be, by the marks the program gave: what it copies has the line break.
            var fieldCopy = function(event) {
                var field = event.target;
                if (!(field.tagName == 'INPUT' && field.type == 'text') || !event.clipboardData) return false;
                var start = field.selectionStart, end = field.selectionEnd;
                var text = field.value.slice(start, end);
                var marks = QD.lineBreakMarks;
                if (!marks || (text.indexOf(marks.lf) < 0 && text.indexOf(marks.cr) < 0)) return false;
                event.clipboardData.setData('text/plain', text.split(marks.lf).join('\n').split(marks.cr).join('\r'));
                event.preventDefault();
                if (event.type == 'cut') document.execCommand('delete');
                return true;
            };
            document.addEventListener('cut', fieldCopy);
            // The browser's copy, in a window the program gave a text to copy, copies that
            // text unless a part of the window's message is selected.
            document.addEventListener('copy', function(event) {
                if (fieldCopy(event)) return;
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
            // A window in the page moves by its title bar, with the mouse, a pen or a
            // finger; the move ends when the pointer is let go or the browser takes it.
            document.addEventListener('pointerdown', function(event) {
                var bar = event.target.closest && event.target.closest('.qd-titlebar');
                if (!bar || event.button != 0 || event.target.closest('.qd-close, .qd-titleicon')) return;
                var win = bar.parentElement;
                if (win !== QD.topWindow()) return;
                var startX = event.clientX - win.offsetLeft, startY = event.clientY - win.offsetTop;
                var pointer = event.pointerId, queued = null;
                // The program places the window; of the moves it has not seen yet only
                // the last counts.
                var move = function(m) {
                    if (m.pointerId != pointer) return;
                    var x = Math.round(m.clientX - startX), y = Math.round(m.clientY - startY);
                    if (queued && QD.queue.indexOf(queued) >= 0) {
                        queued[4] = x;
                        queued[5] = y;
                        return;
                    }
                    queued = [QD.events.windowDragged, QD.handleOf(win), 0, 0, x, y, ''];
                    QD.push(queued);
                };
                var end = function(m) {
                    if (m.pointerId != pointer) return;
                    document.removeEventListener('pointermove', move);
                    document.removeEventListener('pointerup', end);
                    document.removeEventListener('pointercancel', end);
                };
                document.addEventListener('pointermove', move);
                document.addEventListener('pointerup', end);
                document.addEventListener('pointercancel', end);
                event.preventDefault();
            });
        },
    },
});
