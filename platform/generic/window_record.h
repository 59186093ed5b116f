// What an HWND points to on a toolkit without a dialog manager of its own: the record
// of one window or control, with the toolkit's peer that shows it, and the C++ object
// (if any) whose message map its messages pass through first.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/generic/toolkit.h"
#include "platform/rules/field_bytes.h"
#include "platform/vocabulary/win_types.h"

class CWnd;

class ws::Window {
  public:
    // parent: the dialog a control sits in; nullptr for a window of its own.
    Window(toolkit::Peer* peer, int id, Window* parent);
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The record of this peer, or nullptr.
    static Window* FromPeer(const toolkit::Peer* peer);

    toolkit::Peer* Peer() const { return m_peer; }
    int Id() const { return m_id; }
    Window* Parent() const { return m_parent; }

    CWnd* Wnd() const { return m_pWnd; }
    void Attach(CWnd* pWnd) { m_pWnd = pWnd; }

    // Through the attached object's WindowProc, or straight to the default.
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // What the window system does with a message nobody handled.
    virtual LRESULT DefaultProcessing(UINT message, WPARAM wParam, LPARAM lParam);

    // The window's text as byte text. Every window keeps the bytes set, as Win32's
    // do, so that a caption reads back as set even where it is not GBK.
    virtual void SetText(std::string_view bytes);
    virtual std::string Text() const;
    // A caption from a template or the system's own texts: shown at once, and made byte
    // text only when the program reads it, so that building a dialog converts nothing.
    void SetResourceText(std::u16string_view text);

  protected:
    // The text as the peer shows it: a window's title, a control's caption.
    virtual void ShowCaption(std::u16string_view caption);

    // The peer is going before the record: nothing finds the record by it from now on.
    void Forget();

  private:
    toolkit::Peer* m_peer;
    int m_id;
    Window* m_parent;
    CWnd* m_pWnd = nullptr;
    FieldBytes m_kept;
    std::optional<std::u16string> m_resourceText;  // until the program sets a text
};

// Byte text as every window shows it (codepage::AnsiToWindowText), and UTF-8, in which
// the resources come.
std::u16string FromAnsi(std::string_view bytes);
std::u16string FromUtf8(const char* utf8);
