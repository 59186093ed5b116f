/*
 * Pairs the start and end of painting on one window handle, copied at construction so that
 * detaching the CWnd meanwhile cannot unpair them.
 */
#include "platform/framework/paint_dc.h"

#include "platform/backend_interface/window_system.h"
#include "platform/framework/window.h"

BOOL CDC::DrawIcon(int x, int y, HICON hIcon) {
    return m_hDC != nullptr && hIcon != nullptr && ws::PaintIcon(m_hDC, x, y, hIcon) ? TRUE : FALSE;
}

CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(pWnd != nullptr ? pWnd->m_hWnd : nullptr) {
    m_hDC = ws::BeginPainting(m_hWnd);
}

CPaintDC::~CPaintDC() {
    ws::EndPainting(m_hWnd, m_hDC);
}
