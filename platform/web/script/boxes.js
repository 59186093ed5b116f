// A message box's body in the page: its icon, its text, its buttons in a row, and the
// text the browser's copy takes from it.
mergeInto(LibraryManager.library, {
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

    // What the browser's copy command copies in this window.
    qd_set_copy_text__deps: ['$QD'],
    qd_set_copy_text: function(handle, text) { QD.elements[handle].qdCopyText = UTF16ToString(text); },
});
