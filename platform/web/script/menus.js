// The pop-up menu drawn in the page: its entries as the program gives them, the
// highlight the program moves, and its keys and clicks brought to the program.
mergeInto(LibraryManager.library, {
    $QDMenus__deps: ['$QD'],
    $QDMenus: {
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
    },

    // The system menu: entries added one by one, then shown at a page point.
    qd_menu_begin__deps: ['$QD'],
    qd_menu_begin: function(name) {
        var menu = document.createElement('div');
        menu.className = 'qd-menu';
        menu.setAttribute('role', 'menu');
        menu.setAttribute('aria-label', UTF16ToString(name));
        QD.pendingMenu = menu;
    },
    qd_menu_add__deps: ['$QD', '$QDMenus'],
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
            // Shown beside the entry; a reader names it as the entry's shortcut.
            var hint = document.createElement('span');
            hint.className = 'qd-menu-keys';
            hint.textContent = keys;
            hint.setAttribute('aria-hidden', 'true');
            item.appendChild(hint);
            item.setAttribute('aria-keyshortcuts', keys);
        }
        item.addEventListener('click', function() { QDMenus.choose(item); });
        item.addEventListener('mouseenter', function() { item.focus(); });
        menu.appendChild(item);
    },
    qd_menu_open__deps: ['$QD'],
    qd_menu_open: function(x, y) {
        var menu = QD.pendingMenu;
        QD.pendingMenu = null;
        // The point is the page's; the menu is placed in the window's view of it.
        menu.style.left = (x - window.scrollX) + 'px';
        menu.style.top = (y - window.scrollY) + 'px';
        // In the page's main landmark, with the windows.
        QD.desktop().appendChild(menu);
        QD.menu = menu;
        var first = menu.querySelector('[role=menuitem]');
        if (first) first.focus();
    },
    // The open menu's entries: which has the highlight, moving it, and closing the menu.
    qd_menu_focused__deps: ['$QD', '$QDMenus'],
    qd_menu_focused: function() { return QDMenus.menuItems().indexOf(document.activeElement); },
    qd_menu_focus__deps: ['$QD', '$QDMenus'],
    qd_menu_focus: function(index) {
        var item = QDMenus.menuItems()[index];
        if (item) item.focus();
    },
    qd_menu_close__deps: ['$QD'],
    qd_menu_close: function() {
        var menu = QD.menu;
        QD.menu = null;
        if (menu) menu.remove();
    },
});
