// A window drawn in the page with a title bar of its own, run modally: a dialog
// from its template, or a message box. While it runs, only it takes input
// (dom_library.js makes the ones under it inert).
#pragma once

#include "platform/web/dom.h"
#include "platform/web/window_record.h"

class TopWindow : public ws::Window {
  public:
    // owner: the window it is centred over and that stays blocked, or nullptr.
    TopWindow(int element, int id, TopWindow* owner) : ws::Window(element, id), m_owner(owner) {}
    ~TopWindow() override;

    // The innermost window running.
    static TopWindow* Innermost();

    TopWindow* Owner() const { return m_owner; }
    bool Ended() const { return m_ended; }
    int Result() const { return m_result; }
    void End(int result);

    // Shows the window where Place puts it, and takes events until End.
    void RunModal();

    // What the user did in this window or one of its controls.
    virtual void HandleEvent(const dom::Event& event) = 0;
    // The frame's place once its size is known.
    virtual void Place() = 0;
    // The window shows and takes input: where its focus starts.
    virtual void Opened() {}

    ws::Rect Frame() const;
    // The page's part that windows are placed in, as a screen's work area.
    static ws::Rect WorkArea();

  protected:
    void ShowCaption(std::u16string_view caption) override;
    // Moves the frame where the framework's rule centres it: over the owner's frame,
    // or in the work area.
    void PlaceCentred();

  private:
    TopWindow* m_owner;
    TopWindow* m_below = nullptr;
    bool m_ended = false;
    bool m_running = false;
    int m_result = 0;
};

// Told of each window once it shows, before its loop takes an event: for tests,
// which script a window from inside its own loop. Returns the one it replaces.
using OpenedObserver = void (*)(TopWindow& window);
OpenedObserver SetOpenedObserver(OpenedObserver observer);

// Takes the next event and does what it asks; false when none came within
// milliseconds (-1: waits for one).
bool PumpEvent(int milliseconds);

// What the program posts to itself (kPosted events): action runs once the
// loop running then gets to it.
void PostAction(void (*action)(void*), void* data);

// Opens the menu qd_menu_begin and qd_menu_add built at (x, y) in the page, and
// answers the command of the entry chosen, or 0 when it closed without one.
int RunMenu(int x, int y);
