// The faces of the windows, by the families the program lists for them, and the
// measure of a face that dialog units come from.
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
