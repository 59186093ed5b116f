// The program's WebAssembly is in the page as base64, so that the page is one file
// and opens from any folder. It is compiled from here, on the browser's own threads,
// while the runtime's script is still being read; the runtime takes the compiled
// module when it starts instead of fetching one.
(function() {
    var element = document.getElementById('quorlin-program');
    var text = element.textContent;
    element.remove();
    var bytes;
    if (typeof Uint8Array.fromBase64 == 'function') {
        bytes = Uint8Array.fromBase64(text);
    } else {
        var binary = atob(text);
        bytes = new Uint8Array(binary.length);
        for (var at = 0; at < binary.length; ++at) bytes[at] = binary.charCodeAt(at);
    }
    var compiled = WebAssembly.compile(bytes);
    Module.instantiateWasm = function(imports, receiveInstance) {
        compiled.then(function(module) {
            return WebAssembly.instantiate(module, imports).then(function(instance) {
                return {instance: instance, module: module};
            });
        }).then(function(made) {
            receiveInstance(made.instance, made.module);
        }, function(reason) {
            // As the runtime does when it cannot prepare a module itself; what the
            // program throws once it runs is not this.
            abort(reason);
        });
        return {};
    };
})();
