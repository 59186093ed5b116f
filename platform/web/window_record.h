// What an HWND points to in the browser: the record of one window drawn in the
// page, or of one control in it, with its element's handle, and the C++ object
// (if any) whose message map its messages pass through first.
#pragma once

#include <string>
#include <string_view>

#include "platform/rules/field_bytes.h"
#include "platform/vocabulary/win_types.h"

class CWnd;

class ws::Window {
  public:
    Window(int element, int id);
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The record of the element with this handle (or of the nearest record's
    // element around it), or nullptr.
    static Window* FromElement(int element);

    int Element() const { return m_element; }
    int Id() const { return m_id; }

    CWnd* Wnd() const { return m_pWnd; }
    void Attach(CWnd* pWnd) { m_pWnd = pWnd; }

    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    virtual LRESULT DefaultProcessing(UINT message, WPARAM wParam, LPARAM lParam);

    // Every window keeps the bytes set beneath its text, as Win32's do.
    virtual void SetText(std::string_view bytes);
    virtual std::string Text() const;

  protected:
    // The text as the element shows it.
    virtual void ShowCaption(std::u16string_view caption);
    virtual std::u16string Caption() const;

  private:
    int m_element;
    int m_id;
    CWnd* m_pWnd = nullptr;
    FieldBytes m_kept;
};

// Byte text as every window shows it (codepage::AnsiToWindowText), and UTF-8, in
// which the resources and the page's own texts come.
std::u16string FromAnsi(std::string_view bytes);
std::u16string FromUtf8(const char* utf8);
