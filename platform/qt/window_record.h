// What an HWND points to on this backend: the record of one window, a widget
// that messages can be sent to, and the C++ object (if any) whose message map
// they pass through first.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <optional>
#include <string>
#include <string_view>

#include "platform/rules/field_bytes.h"
#include "platform/vocabulary/win_types.h"

class CWnd;
class QPainter;

class ws::Window {
  public:
    Window(QWidget& widget, int id);
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    static Window* FromWidget(const QWidget* widget);

    QWidget& Widget() const { return m_widget; }
    int Id() const { return m_id; }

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

    bool IsIconic() const;
    QRect ClientRect() const;

    // Painting: a paint event of the widget, or a painter lent from outside.
    QPainter* PaintTarget() const { return m_lentPainter; }
    bool InPaintEvent() const { return m_inPaintEvent; }
    // Sends WM_PAINT as if the window were minimised to a client area of this
    // size, painting onto painter (see platform/qt/widget_access.h).
    void PaintMinimised(QSize client, QPainter& painter);

  protected:
    // From now on the widget has no record: for a record that outlives the start
    // of its widget's destruction, so that nothing reaches it from the dying widget.
    void Forget();

    // Sends WM_PAINT from within the widget's paint event.
    void PaintFromEvent();

    // The text as the widget shows it: a top-level window's title, a control's label.
    virtual void ShowCaption(const QString& caption);
    virtual QString Caption() const;

  private:
    QWidget& m_widget;
    int m_id;
    CWnd* m_pWnd = nullptr;
    QPainter* m_lentPainter = nullptr;
    bool m_inPaintEvent = false;
    std::optional<QSize> m_minimisedClient;
    FieldBytes m_kept;
};

// The toolkit's text as the units the framework's rules and the code page take.
std::u16string_view Utf16Of(QStringView text);

// Byte text and the toolkit's text, shown as every window shows it
// (codepage::AnsiToWindowText).
QString FromAnsi(std::string_view bytes);
std::string ToAnsi(const QString& text);
// Resource texts are UTF-8.
QString FromResource(const char* utf8);
