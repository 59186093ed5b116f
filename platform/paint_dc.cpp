#include "platform/paint_dc.h"

#include "platform/icon_resource.h"
#include "platform/native_window.h"
#include "platform/paint_context.h"
#include "platform/window.h"

BOOL CDC::DrawIcon(int x, int y, HICON hIcon) {
    if (m_hDC == nullptr || m_hDC->Painter() == nullptr || hIcon == nullptr) {
        return FALSE;
    }
    m_hDC->Painter()->drawImage(QPoint(x, y), hIcon->image);
    return TRUE;
}

CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(pWnd != nullptr ? pWnd->m_hWnd : nullptr) {
    // A widget can only be painted from its own paint event; any other paint
    // draws nothing rather than upsetting the toolkit.
    if (m_hWnd == nullptr) {
        m_hDC = new PaintContext(nullptr);
    } else if (m_hWnd->PaintTarget() != nullptr) {
        m_hDC = new PaintContext(m_hWnd->PaintTarget());
    } else if (m_hWnd->InPaintEvent()) {
        m_hDC = new PaintContext(m_hWnd->Widget());
    } else {
        m_hDC = new PaintContext(nullptr);
    }
}

CPaintDC::~CPaintDC() {
    delete m_hDC;
}
