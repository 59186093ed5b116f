// What the page reports at error level, recorded in the page from the moment this runs:
// an uncaught error, an unhandled rejection, a console.error, into the document
// element's data-quorlin-errors as a JSON list. Run as the page's own script (its
// policy allows inline scripts), so that it hears the page's errors in every browser.
// A rejection of the tests' own, "quorlin-sentinel", sets data-quorlin-sentinel when
// it is heard: browsers report rejections in order, so every earlier one has been heard.
(function() {
    var root = document.documentElement;
    var record = function(text) {
        var list = JSON.parse(root.dataset.quorlinErrors || '[]');
        list.push(String(text));
        root.dataset.quorlinErrors = JSON.stringify(list);
    };
    window.addEventListener('error', function(event) { record('uncaught: ' + event.message); });
    window.addEventListener('unhandledrejection', function(event) {
        var reason = event.reason;
        if (reason === 'quorlin-sentinel') {
            event.preventDefault();
            root.dataset.quorlinSentinel = '1';
            return;
        }
        record('unhandled rejection: ' + (reason && (reason.name || reason.message) || reason));
    });
    var error = console.error;
    console.error = function() {
        record('console.error: ' + Array.prototype.join.call(arguments, ' '));
        return error.apply(console, arguments);
    };
})();
