#include "platform/web/dom.h"

std::u16string dom::LastText(int units) {
    std::u16string text(static_cast<std::size_t>(units), u'\0');
    qd_copy_text(text.data(), units);
    return text;
}

namespace {

// The program sleeps here, its stack put aside, while the browser runs its own loop;
// any event the page queues wakes it.
EM_ASYNC_JS(void, qd_wait, (int milliseconds), {
    if (QD.queue.length)
        return;
    await new Promise(function(resolve) {
        QD.wake = resolve;
        if (milliseconds >= 0) {
            setTimeout(
                function() {
                    if (QD.wake == resolve) {
                        QD.wake = null;
                        resolve();
                    }
                },
                milliseconds);
        }
    });
});

}  // namespace

void dom::SetText(int handle, std::u16string_view text) {
    const std::u16string terminated(text);
    qd_set_text(handle, terminated.c_str());
}

std::u16string dom::Text(int handle) {
    return LastText(qd_get_text(handle));
}

bool dom::NextEvent(Event& event, int milliseconds) {
    std::int32_t fields[6] = {};
    if (qd_next_event(fields) == 0) {
        qd_wait(milliseconds);
        if (qd_next_event(fields) == 0) {
            return false;
        }
    }
    event.kind = fields[0];
    event.handle = fields[1];
    event.key = fields[2];
    event.modifiers = static_cast<unsigned>(fields[3]);
    event.a = fields[4];
    event.b = fields[5];
    event.text = LastText(qd_text_length());
    return true;
}
