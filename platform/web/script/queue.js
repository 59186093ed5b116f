// The page's side of the browser build's window system: the state the scripts share
// (the elements by their handles, the open windows, the queue of what the user did),
// the queue the program's message loop takes one event at a time from (qd_wait), the
// numbers the program gives the page's keys and events at its start, and texts passed
// between the two. The other scripts of this folder hold one job each: events.js,
// windows.js, controls.js, menus.js, boxes.js and faces.js. Nothing here decides what
// the program decides: the handlers stop the browser's own action where the program
// has one and queue the event; the C++ side answers by the dialog manager's rules.
mergeInto(LibraryManager.library, {
    $QD: {
        elements: [null],  // handle -> element; 0 is no element
        queue: [],         // [kind, handle, key, modifiers, a, b, text]
        wake: null,
        modal: [],         // the open windows, innermost last
        text: '',          // the text the last call that answers one left
        menu: null,
        moving: null,      // the window the keyboard moves
        icons: [null],     // icon number -> its image as a data: URL
        composing: false,
        started: false,
        keys: {},    // the page's key names -> {number, required modifiers}, from the program
        menuKeys: {},  // the open menu's key names -> the program's numbers
        moveKeys: {},  // a keyboard move's key names -> the program's numbers
        lineBreakMarks: null,  // what a field shows for a line break it holds: {lf, cr}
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
        topWindow: function() {
            return QD.modal.length ? QD.modal[QD.modal.length - 1] : null;
        },
        desktop: function() {
            return document.getElementById('desktop') || document.body;
        },
        // Scrolls the page just enough that the element is in what the user sees of it:
        // the visual viewport, which a zoom or an on-screen keyboard makes smaller than
        // the page's.
        reveal: function(element) {
            if (!element || !element.getBoundingClientRect || element === document.body) return;
            var r = element.getBoundingClientRect();
            var view = window.visualViewport;
            var left = view ? view.offsetLeft : 0, top = view ? view.offsetTop : 0;
            var width = view ? view.width : document.documentElement.clientWidth;
            var height = view ? view.height : document.documentElement.clientHeight;
            var dx = r.left < left ? r.left - left : r.right > left + width ? Math.min(r.right - left - width, r.left - left) : 0;
            var dy = r.top < top ? r.top - top : r.bottom > top + height ? Math.min(r.bottom - top - height, r.top - top) : 0;
            if (dx || dy) window.scrollBy(dx, dy);
        },
        // The polite live region the page tells a reader through.
        status: function() {
            var status = document.getElementById('qd-status');
            if (!status) {
                status = document.createElement('div');
                status.id = 'qd-status';
                status.className = 'qd-offscreen';
                status.setAttribute('role', 'status');
                status.setAttribute('aria-live', 'polite');
                QD.desktop().appendChild(status);
            }
            return status;
        },
        // The system's short beep, as the desktop rings its bell; silent where the
        // browser has no sound to give.
        beeps: 0,
        beep: function() {
            ++QD.beeps;
            try {
                var Context = window.AudioContext || window.webkitAudioContext;
                if (!Context) return;
                QD.audio = QD.audio || new Context();
                var now = QD.audio.currentTime;
                var tone = QD.audio.createOscillator();
                var level = QD.audio.createGain();
                tone.type = 'square';
                tone.frequency.value = 750;
                level.gain.setValueAtTime(0.08, now);
                level.gain.exponentialRampToValueAtTime(0.0001, now + 0.12);
                tone.connect(level);
                level.connect(QD.audio.destination);
                tone.start(now);
                tone.stop(now + 0.12);
            } catch (e) {
            }
        },
    },

    qd_start__deps: ['$QD', '$QDEvents'],
    qd_start: function() { QDEvents.start(); },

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
    // The program's end, in a task of its own: the runtime's end (an ExitStatus thrown)
    // is caught there as a normal end.
    qd_end_soon__deps: ['$callUserCallback'],
    qd_end_soon: function(status) {
        setTimeout(function() { callUserCallback(function() { _qd_end_now(status); }); }, 0);
    },
    qd_post__deps: ['$QD'],
    qd_post: function(kind, handle, a) { QD.push([kind, handle, 0, 0, a, 0, '']); },

    // The program's numbers for the page's keys and events.
    qd_define_key__deps: ['$QD'],
    qd_define_key: function(name, number, required) {
        QD.keys[UTF8ToString(name)] = {number: number, required: required};
    },
    qd_define_event__deps: ['$QD'],
    qd_define_event: function(name, kind) { QD.events[UTF8ToString(name)] = kind; },
    qd_define_menu_key__deps: ['$QD'],
    qd_define_menu_key: function(name, number) { QD.menuKeys[UTF8ToString(name)] = number; },
    qd_define_line_break_marks__deps: ['$QD'],
    qd_define_line_break_marks: function(lf, cr) {
        QD.lineBreakMarks = {lf: String.fromCharCode(lf), cr: String.fromCharCode(cr)};
    },
    qd_define_move_key__deps: ['$QD'],
    qd_define_move_key: function(name, number) { QD.moveKeys[UTF8ToString(name)] = number; },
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
