// The page's side of the window system (dom_library.js), as the program calls it.
// Handles are the library's numbers for elements; texts cross as UTF-16.
#pragma once

#include <emscripten.h>

#include <cstdint>
#include <string>
#include <string_view>

extern "C" {
void qd_start();
int qd_text_length();
void qd_copy_text(char16_t* buffer, int units);
int qd_next_event(std::int32_t* out);
void qd_post(int kind, int handle, int a);
int qd_create_window(const char16_t* title, int kind, int clientWidth, int clientHeight,
                     int closeButton);
void qd_set_window_icon(int handle, int icon);
void qd_open_window(int handle);
void qd_close_window(int handle);
void qd_destroy(int handle);
void qd_frame(int handle, std::int32_t* out);
void qd_move(int handle, int x, int y);
void qd_work_area(std::int32_t* out);
int qd_create_control(int dialog, int kind, int x, int y, int width, int height, int tabStop);
void qd_label_field(int label, int field);
void qd_set_text(int handle, const char16_t* text);
int qd_get_text(int handle);
void qd_set_icon_image(int handle, int icon, int width, int height);
void qd_set_document_title(const char16_t* text);
void qd_set_checked(int handle, int checked);
int qd_is_checked(int handle);
void qd_set_enabled(int handle, int enabled);
int qd_is_enabled(int handle);
void qd_set_visible(int handle, int visible);
void qd_set_default_button(int handle, int isDefault);
void qd_focus(int handle);
int qd_focused();
int qd_contains(int outer, int inner);
void qd_selection(int handle, std::int32_t* out);
void qd_select(int handle, int start, int end);
void qd_refuse_cue(int handle);
void qd_fill_box(int handle, const char16_t* text, int icon);
int qd_add_box_button(int box, int command, const char16_t* text);
void qd_menu_begin();
void qd_menu_add(int separator, int command, const char16_t* text, const char16_t* shortcut);
void qd_menu_open(int x, int y);
}

namespace dom {

// The kinds of qd_create_control.
enum ControlKind {
    kPushButton = 0,
    kCheckBox = 1,
    kEditField = 2,
    kStaticText = 3,
    kStaticIcon = 4
};

// What the user did, as the library queues it.
enum EventKind {
    kClicked = 1,       // a button or a box, by the mouse; a = the click count (0: by a key)
    kKey = 2,           // key, modifiers (ws::KeyModifier): a key the dialog manager may take
    kFieldChanged = 3,  // the field's value changed by the browser's own editing
    kPasted = 4,        // text: what a paste would put in the field
    kCloseButton = 5,   // the title bar's close button
    kMenuAsked = 6,     // the system menu, at (a, b) in the page
    kBoxButton = 7,     // a = the command of the message box's button
    kPosted = 8,        // a = what the program posted (RunSoon)
    kMenuChosen = 9,    // a = the entry's command, 0 when the menu closed without one
};

// The library's numbers for the keys it passes on.
enum KeyCode {
    kF1 = 1,
    kEscape = 2,
    kEnter = 3,
    kSpace = 4,
    kMenuKey = 5,
    kF10 = 6,
    kF4 = 7,
    kTab = 8,
    kUndo = 9,
    kRedo = 10,
};

struct Event {
    int kind = 0;
    int handle = 0;
    int key = 0;
    unsigned modifiers = 0;
    int a = 0;
    int b = 0;
    std::u16string text;
};

void SetText(int handle, std::u16string_view text);
std::u16string Text(int handle);
// What the last call that answers a text left, of this many units.
std::u16string LastText(int units);

// Waits for the next event; false when none came within milliseconds (-1: no limit).
bool NextEvent(Event& event, int milliseconds);

}  // namespace dom

extern "C" {
void qd_set_font(int handle, const char16_t* face, int pointSize);
void qd_measure_font(const char16_t* face, int pointSize, std::int32_t* out);
int qd_make_icon(const char* png, int size);
int qd_is_tab_stop(int handle);
int qd_takes_focus(int handle);
void qd_menu_point(int handle, std::int32_t* out);
void qd_client_size(int handle, std::int32_t* out);
int qd_page_path();
void qd_show_ended(const char16_t* text, const char16_t* again);
int qd_from_utf8(const char* utf8);
int qd_utf8_length();
void qd_copy_utf8(char* buffer, int size);
int qd_window_of(int handle);
void qd_restore_focus(int handle);
}
