#include "platform/web/event_pump.h"

#include <map>
#include <utility>

#include "platform/generic/toolkit_events.h"
#include "platform/rules/field_bytes.h"
#include "platform/web/dom.h"
#include "platform/web/key_table.h"
#include "platform/web/menu_choice.h"
#include "platform/web/peers.h"

namespace {

struct Posted {
    void (*action)(void*);
    void* data;
};

std::map<int, Posted>& PostedActions() {
    static auto* const posted = new std::map<int, Posted>;
    return *posted;
}

int g_lastPosted = 0;

DialogKey DialogKeyOf(int number) {
    switch (number) {
        case kF1:
            return DialogKey::F1;
        case kEscape:
            return DialogKey::Escape;
        case kEnter:
            return DialogKey::Return;
        case kAltSpace:
            return DialogKey::Space;
        case kMenuKey:
            return DialogKey::Menu;
        case kF10:
            return DialogKey::F10;
        case kF4:
            return DialogKey::F4;
        case kTab:
            return DialogKey::Tab;
        default:
            return DialogKey::Other;
    }
}

// The browser edited the field: it shows what the field's limit lets it keep.
void FieldChanged(int field, bool typed) {
    const std::u16string value = dom::Text(field);
    std::int32_t range[2] = {};
    qd_selection(field, range);
    const toolkit::FieldShows shows = toolkit::FieldEdited(
        PeerOf(field), value, static_cast<std::size_t>(std::max(range[1], 0)), typed);
    if (shows.text != value) {
        dom::SetText(field, shows.text);
        qd_select(field, static_cast<int>(shows.caret), static_cast<int>(shows.caret));
    }
}

void Dispatch(const dom::Event& event) {
    toolkit::Peer* const peer = PeerOf(event.handle);
    switch (event.kind) {
        case kClicked:
            toolkit::Clicked(peer);
            break;
        case kKey:
            if (event.key == kUndo || event.key == kRedo) {
                toolkit::FieldUndo(peer, event.key == kRedo);
            } else {
                toolkit::KeyPressed(peer, DialogKeyOf(event.key), event.modifiers);
            }
            break;
        case kFieldChanged:
            FieldChanged(event.handle, event.a != 0);
            break;
        case kPasted:
            toolkit::FieldPasted(peer, event.text);
            break;
        case kCloseButton:
            toolkit::CloseAsked(peer);
            break;
        case kBlockedClick:
            toolkit::BlockedWindowClicked(peer);
            break;
        case kFocusLost:
            toolkit::FocusLost(peer);
            break;
        case kMoveKeyPressed:
            toolkit::MoveKeyPressed(event.key >= 1 && event.key <= 7
                                        ? static_cast<MoveKey>(event.key - 1)
                                        : MoveKey::Other);
            break;
        case kWindowDragged:
            toolkit::WindowDragged(peer, {event.a, event.b});
            break;
        case kWorkAreaChanged:
            toolkit::WorkAreaChanged();
            qd_reveal_focus();
            break;
        case kMenuAsked:
            if (event.a == 0) {
                toolkit::SystemMenuAsked(peer, nullptr);
            } else {
                const toolkit::Point at{event.a - 1, event.b};
                toolkit::SystemMenuAsked(peer, &at);
            }
            break;
        default:
            break;
    }
}

}  // namespace

bool PumpEvent(int milliseconds) {
    dom::Event event;
    if (!dom::NextEvent(event, milliseconds)) {
        return false;
    }
    if (event.kind == kPosted) {
        const auto found = PostedActions().find(event.a);
        if (found != PostedActions().end()) {
            const Posted posted = found->second;
            PostedActions().erase(found);
            posted.action(posted.data);
        }
        return true;
    }
    if (event.kind == kMenuChosen) {
        MenuChosen(event.a);
        return true;
    }
    if (event.kind == kMenuKeyPressed) {
        MenuKeyPressed(event.key, event.text.empty() ? u'\0' : event.text.front());
        return true;
    }
    Dispatch(event);
    return true;
}

void PostAction(void (*action)(void*), void* data) {
    PostedActions()[++g_lastPosted] = {action, data};
    qd_post(kPosted, 0, g_lastPosted);
}

void DefineEventTable() {
    for (const KeyName& key : kKeyNames) {
        qd_define_key(key.name, key.number, static_cast<int>(key.required));
    }
    for (const EventName& event : kEventNames) {
        qd_define_event(event.name, event.kind);
    }
    for (const MenuKeyName& key : kMenuKeyNames) {
        qd_define_menu_key(key.name, key.number);
    }
    for (const MoveKeyName& key : kMoveKeyNames) {
        qd_define_move_key(key.name, key.number);
    }
    qd_define_line_break_marks(FieldBytes::kLineFeedMark, FieldBytes::kCarriageReturnMark);
}
