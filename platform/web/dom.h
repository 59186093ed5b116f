// The page's side of the window system (the scripts of script/), as the program calls it.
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
                     const char16_t* closeLabel, const char16_t* menuLabel);
void qd_set_window_icon(int handle, int icon);
void qd_open_window(int handle);
void qd_close_window(int handle);
void qd_destroy(int handle);
void qd_frame(int handle, std::int32_t* out);
void qd_move(int handle, int x, int y);
void qd_work_area(std::int32_t* out);
int qd_create_control(int dialog, int kind, int x, int y, int width, int height, int tabStop,
                      int border);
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
void qd_selection(int handle, std::int32_t* out);
void qd_select(int handle, int start, int end);
void qd_refuse_cue(int handle, const char16_t* reason);
void qd_call_attention(int handle);
void qd_reveal_focus();
void qd_set_reading_order(int handle, int order);
void qd_start_move(int handle);
void qd_end_move(int handle);
void qd_fill_box(int handle, const char16_t* text, int icon);
int qd_add_box_button(int box, const char16_t* text);
void qd_set_copy_text(int handle, const char16_t* text);
void qd_menu_begin(const char16_t* name);
void qd_menu_add(int separator, int command, const char16_t* text, int key,
                 const char16_t* shortcut);
void qd_menu_open(int x, int y);
}

namespace dom {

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
void qd_set_font(int handle, const char16_t* families, int pointSize, int weight, int italic);
void qd_measure_font(const char16_t* families, int pointSize, std::int32_t* out);
int qd_make_icon(const char* png, int size);
int qd_is_visible(int handle);
void qd_client_origin(int handle, std::int32_t* out);
void qd_client_size(int handle, std::int32_t* out);
void qd_define_key(const char* name, int number, int required);
void qd_define_event(const char* name, int kind);
void qd_define_menu_key(const char* name, int number);
void qd_define_move_key(const char* name, int number);
void qd_define_line_break_marks(int lineFeed, int carriageReturn);
int qd_menu_focused();
void qd_menu_focus(int index);
void qd_menu_close();
void qd_set_indeterminate(int handle, int indeterminate);
int qd_is_indeterminate(int handle);
int qd_page_path();
void qd_show_ended(const char16_t* text, const char16_t* again, const char16_t* families);
int qd_from_utf8(const char* utf8);
int qd_utf8_length();
void qd_copy_utf8(char* buffer, int size);
int qd_window_of(int handle);
}
