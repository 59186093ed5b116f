// The dialog manager's controls as real HTML controls in a window's client area,
// pop-up menus drawn in the page, and faces as the page's style has them.
#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/generic/toolkit.h"
#include "platform/generic/window_record.h"
#include "platform/rules/menu_keys.h"
#include "platform/rules/mnemonics.h"
#include "platform/vocabulary/win_types.h"
#include "platform/web/dom.h"
#include "platform/web/event_pump.h"
#include "platform/web/face_families.h"
#include "platform/web/icon_record.h"
#include "platform/web/menu_choice.h"
#include "platform/web/modal_loops.h"
#include "platform/web/peers.h"
#include "platform/web/reading_orders.h"
#include "platform/web/web_strings.h"

namespace {

RefusalCue g_refusalCue = nullptr;
// The open menu's answer: -1 while it is open, then the entry's command (0: none).
int g_menuChoice = 0;
// The open menu's entries, separators left out: their commands and marked keys.
std::vector<unsigned> g_menuCommands;
std::vector<char16_t> g_menuMnemonics;

// The page's numbers for the kinds of qd_create_control.
int KindNumber(toolkit::ControlKind kind) {
    switch (kind) {
        case toolkit::ControlKind::PushButton:
            return 0;
        case toolkit::ControlKind::CheckBox:
            return 1;
        case toolkit::ControlKind::EditField:
            return 2;
        case toolkit::ControlKind::StaticText:
            return 3;
        case toolkit::ControlKind::StaticIcon:
            return 4;
    }
    return 3;
}

// The page's fields, as this side made them, so that a text is shown without asking the
// page what the element is. The page never gives a number twice, so a gone field's stays
// harmless here.
std::set<int>& Fields() {
    static auto* const fields = new std::set<int>;
    return *fields;
}

}  // namespace

RefusalCue SetRefusalCue(RefusalCue cue) {
    return std::exchange(g_refusalCue, cue);
}

void MenuChosen(int command) {
    g_menuChoice = command;
}

void MenuKeyPressed(int key, char16_t letter) {
    if (g_menuChoice >= 0 || key < 1 || key > 7) {
        return;
    }
    const int highlighted = qd_menu_focused();
    const MenuAnswer answer = AnswerMenuKey(
        static_cast<MenuKey>(key - 1), letter, g_menuMnemonics,
        highlighted >= 0 ? std::optional<std::size_t>(static_cast<std::size_t>(highlighted))
                         : std::nullopt);
    switch (answer.kind) {
        case MenuAnswer::Nothing:
            break;
        case MenuAnswer::Highlight:
            qd_menu_focus(static_cast<int>(answer.entry));
            break;
        case MenuAnswer::Choose:
            qd_menu_close();
            g_menuChoice = static_cast<int>(g_menuCommands[answer.entry]);
            break;
        case MenuAnswer::Close:
            qd_menu_close();
            g_menuChoice = 0;
            break;
    }
}

toolkit::Peer* toolkit::CreateControl(Peer* window, ControlKind kind, const ws::Rect& place,
                                      bool border, bool tabStop) {
    const int control = qd_create_control(HandleOf(window), KindNumber(kind), place.left, place.top,
                                          place.right - place.left, place.bottom - place.top,
                                          tabStop ? 1 : 0, border ? 1 : 0);
    if (kind == ControlKind::EditField) {
        Fields().insert(control);
    }
    NoteControlPlace(HandleOf(window), control, place);
    return PeerOf(control);
}

void toolkit::NameField(Peer* field, Peer* label, std::u16string_view) {
    // A label names the field after it, as a screen reader expects.
    qd_label_field(HandleOf(label), HandleOf(field));
}

void toolkit::SetText(Peer* peer, std::u16string_view text) {
    const int handle = HandleOf(peer);
    if (IsTopWindow(handle)) {
        dom::SetText(handle, text);
        // The page is the program's window on the desktop: its title is the main dialog's.
        if (!HasOwner(handle)) {
            const std::u16string title(text);
            qd_set_document_title(title.c_str());
        }
        return;
    }
    // Fields show their text as it is; captions without their marks.
    dom::SetText(handle,
                 Fields().count(handle) != 0 ? std::u16string(text) : WithoutMnemonic(text));
}

std::u16string toolkit::Text(Peer* peer) {
    return dom::Text(HandleOf(peer));
}

void toolkit::SetImage(Peer* control, const ws::Icon* icon) {
    if (icon != nullptr) {
        qd_set_icon_image(HandleOf(control), icon->image, icon->width, icon->height);
    }
}

void toolkit::SetEnabled(Peer* peer, bool enabled) {
    qd_set_enabled(HandleOf(peer), enabled ? 1 : 0);
}

bool toolkit::IsEnabled(Peer* peer) {
    return qd_is_enabled(HandleOf(peer)) != 0;
}

void toolkit::SetVisible(Peer* peer, bool visible) {
    qd_set_visible(HandleOf(peer), visible ? 1 : 0);
}

bool toolkit::IsVisible(Peer* peer) {
    return qd_is_visible(HandleOf(peer)) != 0;
}

void toolkit::SetCheck(Peer* box, int state) {
    qd_set_checked(HandleOf(box), state == BST_CHECKED ? 1 : 0);
    qd_set_indeterminate(HandleOf(box), state == BST_INDETERMINATE ? 1 : 0);
}

int toolkit::Check(Peer* box) {
    if (qd_is_indeterminate(HandleOf(box)) != 0) {
        return BST_INDETERMINATE;
    }
    return qd_is_checked(HandleOf(box)) != 0 ? BST_CHECKED : BST_UNCHECKED;
}

void toolkit::ShowDefault(Peer* button, bool isDefault) {
    qd_set_default_button(HandleOf(button), isDefault ? 1 : 0);
}

void toolkit::Focus(Peer* peer) {
    if (peer != nullptr) {
        qd_focus(HandleOf(peer));
    }
}

toolkit::Peer* toolkit::Focused() {
    return PeerOf(qd_focused());
}

toolkit::Selection toolkit::SelectionOf(Peer* field) {
    std::int32_t range[2] = {};
    qd_selection(HandleOf(field), range);
    const auto start = static_cast<std::size_t>(std::max(range[0], 0));
    return {start, std::max(start, static_cast<std::size_t>(std::max(range[1], 0)))};
}

void toolkit::Select(Peer* field, std::size_t start, std::size_t end) {
    qd_select(HandleOf(field), static_cast<int>(start), static_cast<int>(end));
}

void toolkit::OpenEditMenu(Peer*) {
    // The browser's own menu of a field opens by the mouse alone.
}

void toolkit::RefusalCue(Peer* field, Refusal why) {
    if (g_refusalCue != nullptr) {
        g_refusalCue();
        return;
    }
    // The flash and the beep, and a reader told why.
    const std::u16string reason =
        FromUtf8(FindWebString(why == Refusal::FieldFull ? IDS_FIELD_FULL : IDS_NOT_IN_CODE_PAGE));
    qd_refuse_cue(HandleOf(field), reason.c_str());
}

void toolkit::CallAttention(Peer* window) {
    // A page has no beep of its own: the window's frame flashes.
    qd_call_attention(HandleOf(window));
}

unsigned toolkit::TrackPopupMenu(Peer*, Point at, const std::vector<MenuEntry>& entries) {
    const std::u16string menuName = FromUtf8(FindWebString(IDS_WINDOW_MENU));
    qd_menu_begin(menuName.c_str());
    g_menuCommands.clear();
    g_menuMnemonics.clear();
    for (const MenuEntry& entry : entries) {
        // A tab leads the entry's shortcut, shown apart at its right.
        const std::size_t tab = entry.text.find(u'\t');
        const MnemonicCaption name = SplitMnemonic(std::u16string_view(entry.text).substr(0, tab));
        const std::u16string keys = tab == std::u16string::npos ? u"" : entry.text.substr(tab + 1);
        qd_menu_add(entry.separator ? 1 : 0, static_cast<int>(entry.command), name.text.c_str(),
                    name.key == std::u16string::npos ? -1 : static_cast<int>(name.key),
                    keys.c_str());
        if (!entry.separator) {
            g_menuCommands.push_back(entry.command);
            g_menuMnemonics.push_back(
                name.key == std::u16string::npos ? u'\0' : MenuLetter(name.text[name.key]));
        }
    }
    g_menuChoice = -1;
    const int focusBefore = qd_focused();
    qd_menu_open(static_cast<int>(at.x), static_cast<int>(at.y));
    while (g_menuChoice < 0) {
        PumpEvent(-1);
    }
    // The menu had the focus while it was open; the window has it back before the
    // command runs.
    if (focusBefore != 0) {
        qd_focus(focusBefore);
    }
    return static_cast<unsigned>(g_menuChoice);
}

toolkit::FaceMetrics toolkit::MeasureFace(const Face& face) {
    const std::u16string families = FaceFamilies(face.name);
    std::int32_t metrics[2] = {};
    qd_measure_font(families.c_str(), face.pointSize, metrics);
    return {metrics[0], metrics[1]};
}
