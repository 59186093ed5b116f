// The backend tests' view of the page beyond the application suite's driver: what
// the page shows by selector, and the browser's own editing.
#pragma once

#include <functional>
#include <string>
#include <vector>

extern "C" {
int qdt_query_text(const char* selector);
int qdt_count(const char* selector);
int qdt_key_prevented(const char* key, const char* code, unsigned modifiers);
void qdt_compose(const char* text);
void qdt_end_composition();
void qdt_browser_insert(const char* text, const char* inputType);
void qdt_context_undo(int redo);
int qdt_cookie_and_storage();
int qdt_page_face_ready(const char* text);
int qdt_title_icon_pixels();
// The innermost window's title bar icon pressed, and whether the open menu sits at that
// window's client area's top left corner.
void qdt_press_title_icon();
int qdt_menu_at_client_origin();
int qdt_title_inset();
int qdt_field_value(int handle);
void qdt_blur_focus();
int qdt_description();
int qdt_beeps();
void qdt_mark_for_tap(int handle, int id);
int qdt_overflow_right();
// Chooses the open menu's entry whose text starts so; 0 when there is none.
int qdt_choose_menu_entry(const char* prefix);
int qdt_devtools(const char* method, const char* params);
int qdt_devtools_answer(int id);
int qdt_rect(const char* selector);
int qdt_style(const char* selector, const char* property);
void qdt_queue_after_next(const char* kind);
int qdt_copy_selection(int handle, int cut);
}

namespace driver {

// The test program's arguments that are not GoogleTest's.
const std::vector<std::string>& ProgramArguments();

// Lets what the page has queued reach the program: the browser's own edit, say,
// handled before the next step of the script.
void Settle();

// A key the suite's driver has no name for, as Press presses it.
void PressKey(const char* key, const char* code, unsigned modifiers);

// Presses the key, and runs `then` inside the loop the key opens (a menu's, say).
void PressKeyThen(const char* key, const char* code, unsigned modifiers,
                  std::function<void()> then);

// A command of the DevTools protocol on the page (the runner sends it), its parameters
// as JSON; answers its result as JSON, or fails the test with its error.
std::string DevTools(const char* method, const std::string& params);

// The element's box in the page, {left, top, width, height} in CSS pixels.
std::vector<int> Rect(const char* selector);

// The last text a call of test_access.h answered, in UTF-8.
std::string LastPageText();

// The text of the first element the selector finds, in UTF-8; "(none)" when none.
std::string PageText(const char* selector);

}  // namespace driver
